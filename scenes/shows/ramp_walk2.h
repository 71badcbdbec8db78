// Round two's quiz show on the seaside stage: the host interviews the heroine, her rivals join her,
// and all three play the buzzer quiz. It can't be lost, and leads back to the makeup room.
#pragma once

#include "app/kit/chain_board.h"
#include "app/kit/popups.h"
#include "scenes/shows/bonus_icons.h"
#include "scenes/shows/buzzer_quiz.h"
#include "scenes/shows/seaside_stage.h"

namespace brambleden {

class RampWalk2 : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<RampWalk2>("RampWalk2"); }

    RampWalk2();

private:
    void openShow();
    void walkIn();
    void interview();
    void showRules();
    void startShow();
    void callRivals();
    void rivalsWalkIn();
    void lineUp();
    void announceQuiz();
    void walkOff();

    void stepTouched(Vec2 point) override { quiz_.tapAt(point); }
    void touchBegan(Vec2 point) override { icons_.catchAt(point); }

    StageDoors& door_;
    Model heroine_;
    Model lizza_;
    Model anna_;
    SpeechBubble& heroineBubble_;
    RampHost host_;
    StageLamps lamps_;
    BuzzerQuiz quiz_;
    BlackVeil& veil_;
    ChainBoard& board_;
    CompletePopup& completePopup_;
    HowToPlayBoard& howToPlay_;
    CoinBar& coinBar_;
    BonusIcons& icons_;
};

}  // namespace brambleden
