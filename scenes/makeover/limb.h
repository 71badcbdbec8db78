// One foot or hand under body care, with the dirt, lather and old polish on it.
#pragma once

#include <array>
#include <span>

#include "app/toolkit.h"

namespace brambleden {

inline constexpr int kNails = 5;

// The two limbs that one leg of the salon treats. The second is the first in a mirror.
struct LimbPair {
    const char* name;  // with which the names of its pictures begin
    std::array<Vec2, 2> places;
    std::array<Vec2, 2> drips;
    std::array<Vec2, kNails> nails;    // on the limb's picture
    std::span<const Vec2> roughEdges;  // there too; none if the nails need no filing
    Vec2 polishHint;
};

inline constexpr Vec2 kRoughToenails[] = {{47, 39}, {85, 48}, {109, 52}, {127, 68}, {140, 92}};
inline constexpr LimbPair kFeet{"Body1",
                                {{{484, 526}, {284, 526}}},
                                {{{470, 743}, {294, 740}}},
                                {{{49, 6}, {85, 27}, {110, 42}, {129, 55}, {141, 84}}},
                                kRoughToenails,
                                {455, 315}};
inline constexpr LimbPair kHands{"Body2",
                                 {{{242, 528}, {544, 528}}},
                                 {{{242, 730}, {544, 730}}},
                                 {{{283, 184}, {210, 45}, {149, 13}, {88, 32}, {10, 109}}},
                                 {},
                                 {380, 500}};

// A limb is washed twice over: with soap against the dust, and with a scrub against the rash.
struct Wash {
    enum class Against { Dust, Rash };
    enum class Stage { Lather, Rinse, Dry };

    Against against;
    Stage stage;
};

// Points and boxes are in the scene's coordinates.
class Limb {
public:
    // `side` is 0 or 1.
    Limb(Node& scene, const LimbPair& pair, int side);

    Rect box() const { return skin_.boundingBox(); }

    bool needs(Wash wash) const;
    // Fifty strokes complete each stage of a wash.
    void stroke(Wash wash);

    // The first nail that is still rough.
    std::optional<Vec2> roughNail() const;
    // Wears down every rough edge under the tip, and returns how many that were.
    int file(const Rect& tip);

    // Nails count from 0.
    Vec2 nailPlace(int nail) const { return placeOf(*oldPolish_[nail]); }
    bool touchesNail(int nail, const Rect& tip) const { return touches(*oldPolish_[nail], tip); }
    // The old polish jumps off, and the fresh coat shows.
    void paintNail(int nail);
    void sparkle();

private:
    struct Coat {
        Sprite& blemish;
        Sprite& lather;
    };

    Sprite& addLayer(const char* suffix, int opacity);
    Coat coatOf(Wash wash) const;
    Vec2 placeOf(const Sprite& nail) const { return nail.positionIn(scene_); }
    bool touches(const Sprite& nail, const Rect& tip) const;

    Node& scene_;
    std::string name_;
    Sprite& skin_;
    Sprite& rash_ = addLayer("Rases", 255);
    Sprite& dust_ = addLayer("Dust", 255);
    Sprite& foam_ = addLayer("Bubble", 0);
    Sprite& scrub_ = addLayer("Mask", 0);
    std::vector<Sprite*> oldPolish_;
    std::vector<Sprite*> roughEdges_;
    Particles& drips_;
};

}  // namespace brambleden
