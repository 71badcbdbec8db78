// The two minutes in which to dress, and the notice that ends them.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/timer_badge.h"
#include "scenes/dressup/wardrobe_panel.h"

namespace brambleden {

inline constexpr char kTwoMinutesLine[] = "You have only two minute to complete your dressup. ";

struct TimeUpNotice {
    const char* text;
    const char* clip;
    // The board's and the veil's holds count the length of these lines; if none, of the text.
    const char* boardHeldAs = nullptr;
    const char* veilHeldAs = nullptr;
    bool afterBlank = true;
};

// It makes the scene's badge, veil and board.
class PrepTimer {
public:
    PrepTimer(SceneFrame& scene, const TimeUpNotice& timeUp, const BoardStyle& boardStyle = {});

    TimerBadge& badge() const { return badge_; }
    BlackVeil& veil() const { return veil_; }
    ChainBoard& board() const { return board_; }
    bool hasTimeLeft() const { return badge_.secondsLeft() != 0; }

    // Starts the clock; a second later the scene unlocks and Next is shown. When the time is up
    // the wardrobe leaves, and the scene stays until the player taps Next.
    void start(WardrobePanel& wardrobe, Callback atTimeUp = {});

private:
    void announceTimeUp();

    SceneFrame& scene_;
    TimeUpNotice timeUp_;
    TimerBadge& badge_;
    BlackVeil& veil_;
    ChainBoard& board_;
};

}  // namespace brambleden
