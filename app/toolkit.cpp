// The toolkit's nodes and effects; its hints are in toolkit_hints.cpp.
#include "app/toolkit.h"

#include "app/sounds.h"
#include "engine/random.h"

namespace brambleden {
namespace {

// The common last step of the factories. The parent already owns the node; it comes back in its
// own type, so that callers can go on setting it up.
template <class T>
T& put(T& node, double scale, Vec2 position, int z = 0) {
    node.setScale(scale);
    node.setPosition(position);
    node.setZ(z);
    return node;
}

Progress& backed(Progress& bar, const std::string& back) {
    // The picture is a child of the bar and centred on it, so it goes where the bar goes. Its
    // scale is 1 because the bar's own scale applies to it as well.
    Gen.GetSprite(bar, 1, back, bar.centre(), -1);
    return bar;
}

// Changes only the coordinate that leads off that side, which keeps a slide straight. Were
// ToolPosI5 0, Side::Left would turn {300, 400} into {-1000, 400}.
Vec2 beyond(Side side, Vec2 place) {
    switch (side) {
        case Side::Left: return {-1000 - ToolPosI5, place.y};
        case Side::Right: return {2000 + ToolPosI5, place.y};
        case Side::Top: return {place.x, 2000 + ToolPosI5};
        case Side::Bottom: return {place.x, -1000 - ToolPosI5};
    }
    // Reached only by a value outside the enum; the node then has nowhere to slide.
    return place;
}

void slide(Node& node, Vec2 to, double duration, double delay, const char* soundName) {
    // The sound comes after the wait, so it starts together with the movement and not when the
    // script is set up. An empty name keeps the step but plays nothing.
    node.run(sequence(wait(delay), sound(soundName), backInOut(moveTo(duration, to))));
}

}  // namespace

Sprite& GeneratorClass2::GetSprite(Node& parent, double scale, const std::string& file,
                                   Vec2 position, int z, int opacity) {
    Sprite& sprite = put(parent.add<Sprite>(file), scale, position, z);
    // Only the low byte counts: 255 stays opaque, but 256 becomes 0 and -1 becomes 255.
    sprite.setOpacity(opacity & 0xFF);
    return sprite;
}

Sprite& GeneratorClass2::GetSprite(Node& parent, const std::string& file) {
    // The other arguments take their defaults, so the sprite waits at OffscreenPos until the
    // caller places it.
    return GetSprite(parent, 1, file);
}

Sprite& GeneratorClass2::GetSprite(Node& parent, double scale, Vec2 position, int z) {
    return put(parent.add<Sprite>(), scale, position, z);
}

Figure& GeneratorClass2::GetSkeletonAnimation(Node& parent, double scale, const std::string& name,
                                              Vec2 position, const std::string& animation) {
    // The z stays 0; a caller that needs another order sets it on the figure returned.
    Figure& figure = put(parent.add<Figure>(name), scale, position);
    figure.play(animation);
    return figure;
}

Label& GeneratorClass2::createLabel(Node& parent, const std::string& text,
                                    const std::string& fontFile, Vec2 position, double fontSize,
                                    Color color, int z) {
    // The scale is fixed at 1, so the size of the text comes from fontSize alone.
    Label& label = put(parent.add<Label>(text, fontFile, fontSize), 1, position, z);
    label.setTint(color);
    return label;
}

Label& GeneratorClass2::createLabelSystem(Node& parent, const std::string& text,
                                          const std::string& /*fontName*/, Vec2 position,
                                          double fontSize, Color color, int z) {
    // The font name is dropped: whatever the caller passes, kSystemFont is used.
    return createLabel(parent, text, kSystemFont, position, fontSize, color, z);
}

Progress& GeneratorClass2::GetHorizontalProgress(Node& parent, double scale,
                                                 const std::string& back, const std::string& fill,
                                                 Vec2 position) {
    // The bar must exist before its back, which is added to it as a child.
    return backed(GetHorizontalProgress(parent, scale, fill, position), back);
}

Progress& GeneratorClass2::GetHorizontalProgress(Node& parent, double scale,
                                                 const std::string& fill, Vec2 position) {
    return put(parent.add<Progress>(fill, Progress::Fill::Rightwards), scale, position);
}

Progress& GeneratorClass2::GetVerticalProgress(Node& parent, double scale, const std::string& back,
                                               const std::string& fill, Vec2 position) {
    return backed(GetVerticalProgress(parent, scale, fill, position), back);
}

Progress& GeneratorClass2::GetVerticalProgress(Node& parent, double scale, const std::string& fill,
                                               Vec2 position) {
    return put(parent.add<Progress>(fill, Progress::Fill::Upwards), scale, position);
}

// Each random number completes a file name, so the files must be numbered from 1 without gaps, and
// the upper bound here must follow when files are added or removed.
void GeneratorClass2::PlayCompPar(Node& parent, Vec2 position, WithVoice voice) {
    const std::string burst = format("EventParticle%d.plist", randomInt(1, 2));
    // Among the children of one parent, 50 lies below the hints, which have z 100. The burst
    // removes itself, so no caller has to keep track of it.
    put(parent.add<Particles>(burst), 1, position, 50).removeWhenSpent();
    playSound(format("EventCompleteSFX%d.mp3", randomInt(1, 12)));
    if (voice == WithVoice::Yes) playSound(format("vac_snd_%d.mp3", randomInt(1, 15)));
}

void GeneratorClass2::PlayParAny(Node& parent, const std::string& file, Vec2 position,
                                 bool relative, int z, double duration, int rotation) {
    // Differs from kHintTag, so ClearInstruction with its default tag leaves these effects alone.
    // They all share this tag, which therefore does not tell one from another.
    constexpr int kFreeEffectTag = 369;
    Particles& particles = put(parent.add<Particles>(file), 1, position, z);
    particles.setDuration(duration);
    particles.setRotation(rotation);
    particles.setTag(kFreeEffectTag);
    particles.setRelative(relative);
    particles.removeWhenSpent();
}

void GeneratorClass2::ObjEntryEffect(Node& node, Vec2 destination, Side from, double duration,
                                     double delay, WithSound sound) {
    // The position the node had before is lost; only the destination decides where it ends up.
    node.setPosition(beyond(from, destination));
    slide(node, destination, duration, delay, sound == WithSound::Yes ? kEntrySound : "");
}

void GeneratorClass2::ObjExitEffect(Node& node, Side to, double duration, double delay,
                                    WithSound sound) {
    // The goal is worked out from the position at the time of the call, not after the delay. The
    // node stays in the tree beyond the side, and removing it is left to the caller.
    slide(node, beyond(to, node.position()), duration, delay,
          sound == WithSound::Yes ? kExitSound : "");
}

}  // namespace brambleden
