// Round one's dance contest: for two minutes the player picks the heroine's dances, and each pick
// pays a few coins.
#pragma once

#include "scenes/shows/dance_contest.h"
#include "scenes/shows/dancers.h"

namespace brambleden {

class DanceView : public SceneFrame {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<DanceView>("DanceView"); }

    DanceView();

private:
    // The round wall with its three rings of bulbs, and the floor of glowing tiles.
    class Disco {
    public:
        explicit Disco(SceneFrame& scene);
        void lightUp() const;

    private:
        std::vector<Sprite*> rings_;
        Sprite* tiles_;
    };

    std::vector<Node*> addPoseButtons();
    void takeTheFloor();
    void startDance();
    void strikePose(int number, Node& button);
    void timeUp();
    void faceTheJudges();

    void stepTouched(Vec2 point) override;
    void touchBegan(Vec2 point) override { contest_.catchIconsAt(point); }

    Disco disco_;
    Dancers dancers_;
    std::vector<Node*> poseButtons_;
    DanceContest contest_;
};

}  // namespace brambleden
