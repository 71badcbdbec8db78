// The judges at their desk, among the stage's blinking and sweeping lights.
#pragma once

namespace brambleden {

class Node;

void buildJudgesStage(Node& scene);

}  // namespace brambleden
