// The heroine's living room: she sits on the sofa, behind a table with her things on it.
#pragma once

#include "scenes/story/story_scene.h"

namespace brambleden {

struct TableTop {
    Vec2 laptop;
    Vec2 tablet;
    Vec2 phone;
};

inline constexpr TableTop kTidyTable{{233, 274}, {433, 202}, {388, 229}};
// Leaves room for a magazine.
inline constexpr TableTop kCrowdedTable{{213, 268}, {445, 199}, {280, 263}};

// She has a pimple whenever she is about to ring the salon.
enum class Skin { Clear, Pimple };

struct RoomStyle {
    TableTop table = kTidyTable;
    Skin skin = Skin::Clear;
    const char* animation = "Idle_eb_normal";
    double fontSize = 30;  // of her bubble
};

class LivingRoom {
public:
    LivingRoom(SceneFrame& scene, const RoomStyle& style);

    // After the delay she puts a hand to her chin, thinks the lines aloud half a second apart,
    // sits back and calls `then`.
    void think(double delay, const std::vector<Line>& lines, Callback then);
    // The thinking pose, by way of her resting one; and back again.
    void fallToThinking();
    void stopThinking();

    // Her lips while she is on the phone.
    LipSync phoneLips() const { return {&heroine, "Phone_S_4", "Phone_S_3"}; }

    Figure& heroine;
    Sprite& table;
    Sprite& laptop;
    Sprite& tablet;
    Sprite& phone;
    SpeechBubble& bubble;
};

}  // namespace brambleden
