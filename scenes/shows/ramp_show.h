// A final on the runway, from the rules to the last popup: the heroine's turn, the rival's, the
// judges' card, the winner's name and the ceremony. Each final adds its opening and its verdict.
#pragma once

#include "app/kit/chain_board.h"
#include "app/kit/popups.h"
#include "scenes/shows/bonus_icons.h"
#include "scenes/shows/ceremony_plate.h"
#include "scenes/shows/pose_walk.h"
#include "scenes/shows/ramp_cast.h"
#include "scenes/shows/score_card.h"
#include "scenes/shows/stage_doors.h"
#include "scenes/shows/stage_lamps.h"

namespace brambleden {

// Where everybody walks on one runway.
struct RampChoreography {
    Spot behindDoors;
    Spot besideHost;
    PoseWalk::Route poses;
    Spot heroineTurns;
    Spot rivalHalfWay;
    Spot rivalPoses;
    Spot rivalTurns;
    // The way off, for both.
    Spot backHalfWay;
    Spot atDoors;
    double stepAside;
    // The line-up for the judges.
    Spot lineUpHalfWay;
    Spot heroineLinesUp;
    Spot rivalLinesUp;
    Spot winner;
};

struct RampProgramme {
    SceneId id;
    const char* background;
    StageDoors& (*addStage)(SceneFrame& scene);
    StageLamps::Places lamps;
    RampHost::Places host;
    RampChoreography marks;
    Speech callToStage;
    Speech callForScores;
    Speech winnerIs;  // both with %s for her name
    JudgeScoreCard::Layout card;
    CeremonyPlate::Prizes prizes;
    SceneId afterWin;
};

class RampShow : public SceneFrame {
protected:
    struct Verdict {
        Form heroine;
        Form rival;
        const char* lossPicture;
    };

    explicit RampShow(RampProgramme programme);

    // The doors open and the heroine comes out to the host's side.
    void walkIn(Callback then);
    // The show goes on by itself from here.
    void showRules();

    virtual void lightUp() { lamps_.sway(); }
    virtual Verdict verdict() const = 0;
    virtual void saveWin() const = 0;

    Figure& heroine() const { return heroine_.front; }
    const RampHost& host() const { return host_; }

private:
    void startShow();
    void walkOff(const Model& model, const Action& afterwards, Callback outOfSight = {});
    void heroineWalksBack();
    void RivalWalk();
    void rivalPoses();
    void rivalWalksBack();
    void announce();
    void callBothBack();
    void finalWalkIn();
    void lineUp(Figure& girl, Spot spot);
    void callForScores();
    void showScores();
    void nameWinner(bool won);
    void lose();
    void win();
    void finish();

    void StepHint() override;
    void stepTouched(Vec2 point) override;
    void touchBegan(Vec2 point) override { icons_.catchAt(point); }
    void touchMoved(Vec2 point) override { plate_.dragTo(point); }
    void touchEnded(Vec2) override { plate_.moveBack(); }

    RampProgramme programme_;
    const RampChoreography& marks_ = programme_.marks;
    StageDoors& doors_;
    Model heroine_;
    Model rival_;
    RampHost host_;
    StageLamps lamps_;
    PoseWalk poseWalk_;
    CeremonyPlate& plate_;
    BlackVeil& veil_;
    ChainBoard& board_;
    FailPopup& failPopup_;
    CompletePopup& completePopup_;
    HowToPlayBoard& howToPlay_;
    JudgeScoreCard& card_;
    CoinBar& coinBar_;
    BonusIcons& icons_;
};

}  // namespace brambleden
