// The cabin before the final ramp walk: a theme is drawn, and only a dress that fits it can win.
#pragma once

#include "scenes/dressup/cabin_rooms.h"

namespace brambleden {

struct DressTheme;

// It leaves its verdict on the last dress put on in SelDressCode.
class DressUpR22 : public CabinRoom {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DressUpR22>("DressUpR22"); }
    DressUpR22();

private:
    Action briefing(ChainBoard& board) override { return ThemeBriefing(board); }
    Action ThemeBriefing(ChainBoard& board) const;
    void timeIsUp() override;
    void judge(ShopItem item) const;

    const DressTheme& theme_;
};

}  // namespace brambleden
