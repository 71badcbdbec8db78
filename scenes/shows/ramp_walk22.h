// Round two's final on the seaside stage. The heroine wins, and is crowned, exactly when her dress
// fits the theme.
#pragma once

#include "scenes/shows/ramp_show.h"

namespace brambleden {

class RampWalk22 : public RampShow {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<RampWalk22>("RampWalk22"); }

    RampWalk22();

private:
    Verdict verdict() const override;
    void saveWin() const override;
};

}  // namespace brambleden
