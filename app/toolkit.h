// The toolkit with which scenes make their nodes, hints and effects. It keeps no state.
#pragma once

#include <string>

#include "app/layout.h"
#include "engine/graph/label.h"
#include "engine/graph/sprite.h"
#include "engine/particles/particles.h"
#include "engine/skeleton/figure.h"
#include "engine/widgets/progress.h"

namespace brambleden {

inline constexpr char kHandFont[] = "TektonPro-Bold.otf";
inline constexpr char kPosterFont[] = "HoboStd.otf";
inline constexpr char kPlainFont[] = "fonts/arial.ttf";

// The side of the screen that something slides in from, or out to.
enum class Side { Left = 1, Right, Top, Bottom };
enum class WithSound : bool { No, Yes };
enum class WithVoice : bool { No, Yes };

// Every factory adds its node to the parent and returns it.
class GeneratorClass2 {
public:
    static constexpr int kHintTag = 101;

    // --- Nodes

    static Sprite& GetSprite(Node& parent, double scale, const std::string& file,
                             Vec2 position = OffscreenPos, int z = 0, int opacity = 255);
    static Sprite& GetSprite(Node& parent, const std::string& file);
    // An empty sprite.
    static Sprite& GetSprite(Node& parent, double scale = 1, Vec2 position = {}, int z = 0);
    static Vec2 GetCenter(const Node& node) { return node.centre(); }

    // The animation plays looped.
    static Figure& GetSkeletonAnimation(Node& parent, double scale, const std::string& name,
                                        Vec2 position, const std::string& animation);

    static Label& createLabel(Node& parent, const std::string& text, const std::string& fontFile,
                              Vec2 position, double fontSize, Color color, int z = 0);
    static Label& createLabelSystem(Node& parent, const std::string& text,
                                    const std::string& fontName, Vec2 position, double fontSize,
                                    Color color, int z = 0);

    // Bars at 0 %, with or without a picture behind them.
    static Progress& GetHorizontalProgress(Node& parent, double scale, const std::string& back,
                                           const std::string& fill, Vec2 position);
    static Progress& GetHorizontalProgress(Node& parent, double scale, const std::string& fill,
                                           Vec2 position);
    static Progress& GetVerticalProgress(Node& parent, double scale, const std::string& back,
                                         const std::string& fill, Vec2 position);
    static Progress& GetVerticalProgress(Node& parent, double scale, const std::string& fill,
                                         Vec2 position);

    // --- Hints. Each call makes a new one, which loops until it is cleared.

    // The hand that taps, and the hand that drags.
    static void SetScaleInstruction(Node& parent, Vec2 point, double delay = 0);
    static void SetMoveInstruction(Node& parent, Vec2 from, Vec2 to, double delay = 0);
    // With tags of their own, so that several can stand at once. They start without a delay.
    static void SetScaleInstruction(Node& parent, Vec2 point, int tag, double ignored);
    static void SetMoveInstruction(Node& parent, Vec2 from, Vec2 to, int tag, double ignored);

    static void SetDoubleMoveInstruction(Node& parent, Vec2 a, Vec2 b, Vec2 c, double delay);
    static void SetArrowInstruction(Node& parent, Vec2 point, int tag, double delay);
    static void SetRoundInstruction(Node& parent, Vec2 point, int tag, double ignored);
    static void SetJumpInstruction(Node& parent, Vec2 point, double delay);

    // Removes the parent's first child with that tag, if there is one.
    static void ClearInstruction(Node& parent, int tag = kHintTag);
    static void hide_indication(Node& parent);
    static void show_indication(Node& parent);

    // --- Effects

    // The burst and jingle of a finished step, with a cheer.
    static void PlayCompPar(Node& parent, Vec2 position, WithVoice voice = WithVoice::Yes);
    static void PlayParAny(Node& parent, const std::string& file, Vec2 position, bool relative,
                           int z, double duration, int rotation);
    // Puts the node beyond that side at once, and slides it in after the delay.
    static void ObjEntryEffect(Node& node, Vec2 destination, Side from, double duration,
                               double delay, WithSound sound);
    static void ObjExitEffect(Node& node, Side to, double duration, double delay, WithSound sound);
};

inline constexpr GeneratorClass2 Gen;

}  // namespace brambleden
