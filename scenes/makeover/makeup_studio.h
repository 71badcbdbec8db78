// One visit to the makeup studio: the board's notice, a minute with the five tools, and the board
// again. The player may leave at any time once the minute has begun.
#pragma once

#include <optional>

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/coin_bar.h"
#include "app/kit/timer_badge.h"
#include "scenes/makeover/makeup_panels.h"
#include "scenes/makeover/video_offer_popup.h"

namespace brambleden {

// What differs from one visit to another.
struct StudioVisit {
    std::optional<Notice> news;  // read out before the rules
    const char* rules;
    const char* timeUpLine;
    bool showsNextAgain;  // after the time-up
    SceneId dressUpRoom;
};

class MakeupStudio : public SceneScript, MakeupPanels::Listener {
public:
    // She starts bare: MAKEUP_SEL is cleared.
    MakeupStudio(SceneFrame& scene, StudioVisit visit);

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { face_.IrisFollow(point); }
    void touchEnded(Vec2) override { face_.lookAhead(); }
    bool hudAnswers() const override { return offer_.isClosed(); }
    void leaveByNext() override { FadeReplace(visit_.dressUpRoom, kNextFade); }

private:
    Action introduction();
    void startPlay();
    void timeUp();

    // Every tap on a tool or an item comes here first. If it counts, its sound is played.
    bool scrollBtnEvent() const;
    void toolTapped(MakeupTool tool) override;
    void itemTapped(MakeupItem item) override;
    void apply(MakeupItem item);
    void offerVideo(MakeupItem item);

    SceneFrame& scene_;
    const StudioVisit visit_;
    StudioFace& face_ = scene_.add<StudioFace>();
    MakeupPanels panels_{scene_, *this};
    TimerBadge& timer_ = scene_.add<TimerBadge>(Vec2{75, 845}, 60);
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>();
    VideoOfferPopup& offer_ = scene_.add<VideoOfferPopup>();
    CoinBar& coins_ = scene_.add<CoinBar>(scene_);
    MakeupItem offered_{};
};

}  // namespace brambleden
