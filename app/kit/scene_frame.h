// What every playable scene stands on: background, HUD, touch lock, guided taps and legs.
#pragma once

#include "app/kit/motions.h"
#include "app/kit/opacity_state.h"
#include "app/kit/screen.h"
#include "app/scene_id.h"
#include "app/sounds.h"
#include "app/toolkit.h"

namespace brambleden {

// What the frame asks of a scene or, where the scene has legs, of its leg. Points are in the
// scene's coordinates.
class SceneScript {
public:
    virtual ~SceneScript() = default;

    // AllTouchSet is about to unlock the scene: show the hint of the step that is due.
    virtual void StepHint() {}
    // A touch has begun beside the HUD while the scene is unlocked.
    virtual void stepTouched(Vec2 /*point*/) {}
    // A touch has begun and passed the guard, whatever it hit and whether locked or not.
    virtual void touchBegan(Vec2 /*point*/) {}
    virtual void touchMoved(Vec2 /*point*/) {}
    // Also when the scene is covered or left under the finger.
    virtual void touchEnded(Vec2 /*point*/) {}
    virtual bool hudAnswers() const { return true; }
    // The Next button was tapped: leave, with kNextFade.
    virtual void leaveByNext() {}
};

// What keeps a scene from reacting to a new touch at all.
enum class HudTouchGuard {
    None,
    NextOnly,  // a tapped Next button
    Full,      // that, or a press of the level button
};

// A guided tap: where it counts, where the hand points (the middle, unless given), what it plays.
struct TapZone {
    Rect area;
    std::optional<Vec2> hint;
    const char* sound = kTapSound;
};

class SceneFrame : public Screen, public SceneScript {
public:
    Sprite& background() const { return background_; }
    // A full-screen picture at the background's position.
    Sprite& addBackdrop(const std::string& picture, int z = 0);
    // Moves the small unseen probe to a point and returns its box, for a drag to hit things with.
    Rect ToolTipProbe(Vec2 point);

    // --- Steps. The scene starts locked; the HUD answers all the same.

    bool TouchLock = true;
    // Shows the hint of the step that is due and unlocks the scene.
    void AllTouchSet();
    // Asking again while one is pending re-times it.
    void AllTouchSetAfter(double seconds);
    // What an accepted step does first: it locks the scene, takes the hint away and plays a sound.
    void acceptStep(const char* sound = kTapSound);
    // After the delay the hand points at the zone. A tap in it is accepted and calls `then`.
    void awaitTap(double delay, const TapZone& zone, Callback then);

    // --- HUD

    void ShowNextButton(double delay = 1);
    // The level button takes no taps while a popup is up. Under the full guard it stays ready,
    // or the scene would take no taps at all.
    void restLevelButton();
    void setHudVisible(bool visible);

    // --- Legs

    // Builds the leg from this scene and the arguments, and lets it answer in the scene's place.
    template <class Leg, class... Arguments>
    void playLeg(Arguments&&... arguments) {
        leg_ = std::make_unique<Leg>(*this, std::forward<Arguments>(arguments)...);
    }
    // Leaves for a fresh scene of this class, at that leg.
    void goToLeg(int leg, double fade = kQuickFade) const { FadeReplaceToLeg(id_, leg, fade); }

protected:
    SceneFrame(SceneId id, const std::string& background,
               HudTouchGuard guard = HudTouchGuard::None);

private:
    struct AwaitedTap {
        TapZone zone;
        Callback then;
    };

    SceneScript& script() { return leg_ ? *leg_ : *this; }
    void pressedAt(Vec2 point) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void backKey() final;
    void openLeaveDialog();

    bool guardBlocks() const;
    bool pressHud(Vec2 point);
    void pressMoreGames();
    void pressLevel();
    void pressNext();
    void takeStep(Vec2 point);

    SceneId id_;
    HudTouchGuard guard_;
    Sprite& background_;
    Sprite& probe_;
    Sprite& level_;
    Sprite& moreGames_;
    Sprite& next_;
    std::optional<AwaitedTap> awaited_;
    std::unique_ptr<SceneScript> leg_;
    bool leaveDialogDue_ = false;
};

// One leg of a scene with legs. It remembers its number, because RSCENENO changes while the old
// scene is still fading. Its Next button leads to the following leg, unless it says otherwise.
class SceneLeg : public SceneScript {
public:
    void leaveByNext() override { goToNextLeg(kNextFade); }

protected:
    explicit SceneLeg(SceneFrame& scene) : scene_(scene) {}

    void goToNextLeg(double fade = kQuickFade) const { scene_.goToLeg(number_ + 1, fade); }
    // A callback that lets some seconds pass before it calls `then`.
    Callback after(double seconds, Callback then) const {
        return [&scene = scene_, seconds, then] { scene.run(sequence(wait(seconds), call(then))); };
    }

    SceneFrame& scene_;

private:
    int number_ = RSCENENO;
};

}  // namespace brambleden
