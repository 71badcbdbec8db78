// The heroine's face in the makeup studio. She breathes, blinks, watches the finger and wears
// whatever is put on her.
#pragma once

#include "engine/graph/sprite.h"

namespace brambleden {

// The number is the tool's index in MAKEUP_SEL and the first digit in the names of its pictures.
enum class MakeupTool { EyeShadow = 1, Blush, Lashes, Lipstick, EyeLens };

inline constexpr int kMakeupTools = 5;
inline constexpr int kItemsPerTool = 10;

struct MakeupItem {
    MakeupTool tool;
    int number;  // from 1

    int toolNumber() const { return static_cast<int>(tool); }
};

class StudioFace : public Sprite {
public:
    StudioFace();

    // In place of that tool's last item.
    void wear(MakeupItem item);

    // Her eyes turn a little towards a point of the scene.
    void IrisFollow(Vec2 point);
    void lookAhead();

private:
    Sprite& addLayer(const char* picture, Vec2 place, int z = 0);
    Sprite& addEyes();
    Sprite& layerOf(MakeupTool tool) const;

    Sprite& irises_;
    Sprite& eyeShadow_;
    Sprite& lashes_;
    Sprite& eyelids_;
    Sprite& blush_;
    Sprite& lips_;
};

}  // namespace brambleden
