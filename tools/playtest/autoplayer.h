// A sensible player, who sees only what is drawn and acts only by touch and typing.
//
// Skills are plain functions that use the eyes and hands below, and the game runs while they do.
// A skill is cut short, wherever it stands, when the scene changes or the play is over.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <typeindex>

#include "tools/playtest/glance.h"
#include "tools/playtest/skill.h"

namespace brambleden {

class HeadlessGame;

inline constexpr char kHintHand[] = "Indication.png";
inline constexpr char kNextButton[] = "UI_Next.png";

class Autoplayer {
public:
    explicit Autoplayer(HeadlessGame& game) : game_(game) {}

    // Plays until a new trace line begins with these fields. False if the time runs out first.
    bool playUntil(std::string_view goal, double seconds);

    // --- Eyes

    // What is drawn now. The reference holds until time passes.
    const Glance& look();
    bool sees(std::string_view picture) { return look().sprite(picture).has_value(); }
    double clock() const;

    // --- Time

    void frame();
    void wait(double seconds);
    // Asks ten times a second. False if it has not come true in time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    // --- Hands. Each touch event is followed by one frame.

    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void tap(Vec2 point);
    // Taps the middle of what is in sight of it.
    void tap(const Seen& thing) { tap(thing.inSight.centre()); }
    // Taps the topmost such picture, if there is one.
    bool tapIfSeen(std::string_view picture);
    // Moves the finger that is down, a little in every frame.
    void slideTo(Vec2 point, double seconds);
    // It comes to rest before it lifts, so a list scrolls by just that much and does not fly on.
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void type(std::string_view text);

    // --- Memory: one T, made when it is first asked for

    // Forgotten when a scene is built.
    template <class T>
    T& sceneMemory() {
        return recall<T>(sceneMemory_);
    }
    template <class T>
    T& lastingMemory() {
        return recall<T>(lastingMemory_);
    }

private:
    using Memory = std::map<std::type_index, std::any>;
    struct CutShort {};

    template <class T>
    static T& recall(Memory& memory) {
        std::any& kept = memory[typeid(T)];
        return kept.has_value() ? std::any_cast<T&>(kept) : kept.emplace<T>();
    }

    void takeTurn();
    bool hasReachedGoal();
    bool isOver();

    HeadlessGame& game_;
    std::optional<Glance> glance_;
    Memory sceneMemory_;
    Memory lastingMemory_;
    Vec2 finger_;
    int scene_ = 0;
    std::string goal_;
    std::size_t linesRead_ = 0;
    int framesLeft_ = 0;
    bool reached_ = false;
};

}  // namespace brambleden
