// The confetti and cheers at the end of a task.
#pragma once

namespace brambleden {

class SceneFrame;

void CelebrationBurst(SceneFrame& scene);
// The usual end of a task: the burst, four seconds to enjoy it, and a second later the Next button.
void celebrateThenShowNext(SceneFrame& scene);

}  // namespace brambleden
