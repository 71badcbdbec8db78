// A salon tool in the player's hand: it follows the finger, and sounds, sprays and moves while it
// works.
#pragma once

#include <limits>

#include "app/sounds.h"
#include "app/toolkit.h"

namespace brambleden {

struct ToolKind {
    // What comes out of a tool while it works, and where on its picture.
    struct Outlet {
        const char* effect = nullptr;
        Vec2 place;
        int z = 0;
    };
    // A second picture that alternates with the first while the tool works.
    struct Flutter {
        const char* picture = nullptr;
        double frameTime = 0;
    };

    const char* picture;
    Vec2 anchor{0.5, 0.5};
    Vec2 grip;                                                 // from the finger to the anchor
    Vec2 tip;                                                  // from the finger to the working end
    double ceiling = std::numeric_limits<double>::infinity();  // the picture rises no higher
    double restAngle = 0;
    double heldAngle = 0;
    const char* sound = nullptr;
    Outlet outlet;
    Flutter flutter;
};

// The tools that face care and body care share.
inline constexpr char kRubSound[] = "SpaCreamRubSnd.mp3";
inline constexpr ToolKind kShower{.picture = "SpaShowerU.png",
                                  .anchor = {0.5, 0.8},
                                  .tip = {-75, 225},
                                  .ceiling = 895,  // or the end of its hose would show
                                  .sound = "SpaShowerSnd.mp3",
                                  .outlet = {"SpaWaterPar.plist", {45, 1345}, -1}};
inline constexpr ToolKind kTowel{.picture = "SpaTowelU.png", .sound = "SpaTowelRubSnd.mp3"};
inline constexpr ToolKind kSpray{.picture = "SpaSpray1U.png",
                                 .tip = {-70, 120},
                                 .sound = "SpaSpraySnd.mp3",
                                 .outlet = {"SpaSprayPar.plist", {45, 220}},
                                 .flutter = {"SpaSpray2U.png", 0.3}};

// It waits off screen.
class CareTool : public Sprite {
public:
    static constexpr double kReturnTime = 0.5;

    explicit CareTool(const ToolKind& kind);

    void takeFrom(Vec2 place);
    // Returns where its working end is.
    Vec2 follow(Vec2 finger);

    // Starts its sound, outlet and flutter, unless they are going.
    void work();
    void rest();

    // Terms for it to run: it glides to a place and lies down there; and then is put out of sight.
    Action glideTo(Vec2 place) const;
    Action stowAt(Vec2 place) const;

private:
    const ToolKind& kind_;
    Particles* outlet_ = nullptr;
    SoundLoop sound_;
};

}  // namespace brambleden
