// What the two dance shows share: the dress check and the rules before the dance; the clock, the
// icons and the photos during it; the judges and the popups after it.
#pragma once

#include "app/kit/chain_board.h"
#include "app/kit/popups.h"
#include "app/kit/timer_badge.h"
#include "app/saved.h"
#include "scenes/shows/dress_checklist.h"
#include "scenes/shows/photo_snap.h"
#include "scenes/shows/score_card.h"

namespace brambleden {

class DanceContest {
public:
    struct Rules {
        int checklistZ;
        Rect sandals;
        HowToPlayBoard::VeilAfterOk veilAfterOk;
        bool iconsFollowBadge;
        double cardHold;
        double pauseBeforeWinLine;
        const char* winLine;
        const char* winClip;
        Checkpoint afterWin;
    };

    // The show's own part.
    struct Show {
        std::vector<Node*> controls;
        Callback begin;   // the rules have been read
        Callback timeUp;  // to call judge() in due course, with the veil up
    };

    // Opens with the notice of the dress check.
    DanceContest(SceneFrame& scene, const Rules& rules, Show show);

    // Starts the tune, the icons and the clock, and returns the tune.
    SoundId startDance();
    void catchIconsAt(Vec2 point);
    void judge();
    // Whether the last popup is up.
    bool isOver() const { return failPopup_.isRevealed() || completePopup_.isRevealed(); }

    BlackVeil& veil() const { return veil_; }
    ChainBoard& board() const { return board_; }
    CoinBar& coinBar() const { return coinBar_; }

private:
    void announceDressCheck();
    void timeUp();
    void decide(const std::vector<Marks>& marks);
    void congratulate();
    void complete();
    void fail(const char* picture);

    SceneFrame& scene_;
    Rules rules_;
    Show show_;
    DressChecklist& checklist_;
    BlackVeil& veil_;
    ChainBoard& board_;
    FailPopup& failPopup_;
    CompletePopup& completePopup_;
    HowToPlayBoard& howToPlay_;
    JudgeScoreCard& card_;
    TimerBadge& timer_;
    CoinBar& coinBar_;
    BonusIcons& icons_;
};

}  // namespace brambleden
