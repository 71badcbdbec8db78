// What a player sees at one moment: the pictures, labels and figures that are drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace brambleden {

// One thing on the screen, in the coordinates of the scene's layer.
struct Seen {
    enum class Kind { Sprite, Label, Figure };

    Kind kind = Kind::Sprite;
    std::string name;  // a sprite's file, a label's text so far, a figure's name
    Vec2 position;     // of its anchor: the hint hand's fingertip, the point between feet
    Rect box;
    // The part of the box that the screen's edge and scroll views leave in sight.
    Rect inSight;
    int opacity = 255;
    Color tint;
    std::string animation;           // of a figure
    std::vector<std::string> slots;  // that a figure shows

    Vec2 centre() const { return box.centre(); }
};

// In a pattern, * stands for any run of characters.
class Glance {
public:
    // Looks at the scene that is shown. It sees nothing hidden, clear, at scale 0 or off screen.
    static Glance take();

    // In drawing order, as are the other lists.
    const std::vector<Seen>& things() const { return things_; }
    std::vector<Seen> sprites(std::string_view pattern) const;
    std::vector<Seen> labels(std::string_view pattern = "*") const;
    // The topmost that matches.
    std::optional<Seen> sprite(std::string_view pattern) const;
    std::optional<Seen> label(std::string_view pattern) const;
    std::optional<Seen> figure(std::string_view pattern) const;

private:
    std::vector<Seen> all(Seen::Kind kind, std::string_view pattern) const;
    std::optional<Seen> topmost(Seen::Kind kind, std::string_view pattern) const;

    std::vector<Seen> things_;
};

}  // namespace brambleden
