// Round two's dance show, at night by the sea. The girls dance by themselves while the player
// repeats the beat board's lights; a tap on a dancer changes her dance.
#pragma once

#include "scenes/shows/beat_board.h"
#include "scenes/shows/dance_contest.h"
#include "scenes/shows/dancers.h"
#include "scenes/shows/stage_lamps.h"

namespace brambleden {

class DanceView2 : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DanceView2>("DanceView2"); }

    DanceView2();

private:
    // The lamps, floodlights and loudspeakers around the floor.
    class Rig {
    public:
        explicit Rig(Node& stage);
        // What stands in front of the dancers, and shines across them.
        void addForeground(Node& stage);
        void lightUp() const;

    private:
        std::vector<Sprite*> lamps_;
        std::vector<Floodlight*> floodlights_;
    };

    struct Soloist {
        Figure& girl;
        Rect zone;
        int nextDance = 1;
    };

    void explainGame();
    void startGame();
    void startDancing();
    void changeDance(Soloist& soloist);
    void timeUp();
    void announceJudges();

    void stepTouched(Vec2 point) override { beatBoard_.tapPadAt(point); }
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { beatBoard_.dragKnobTo(point); }
    void touchEnded(Vec2) override { beatBoard_.releaseKnob(); }

    Rig rig_;
    Dancers dancers_;
    BeatBoard& beatBoard_;
    DanceContest contest_;
    std::vector<Soloist> soloists_;  // none until the dancing starts
};

}  // namespace brambleden
