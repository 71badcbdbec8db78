// The three popups that frame a task: the rules before it, and failure or completion after.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/scene_frame.h"

namespace brambleden {

// It waits at scale 0 in the middle of the screen and listens for its own taps. It takes one
// answer, and only once it is revealed and its veil is up.
class Popup : public Sprite {
public:
    bool isRevealed() const { return opacity() != OpacityState::Ready; }

protected:
    Popup(BlackVeil& veil, const std::string& picture);

    void addButton(const std::string& picture, Vec2 position, Callback action);
    void grow(double delay, const char* sound);
    // The end of a task: the level button rests, the veil comes up and stays, the popup grows.
    void PopupReveal(SceneFrame& scene, double delay, const char* sound);

    BlackVeil& veil_;

private:
    struct Choice {
        Sprite& button;
        Callback action;
    };

    TouchReply onTouchBegan(const Touch& touch) override;

    std::vector<Choice> choices_;
};

class FailPopup : public Popup {
public:
    static constexpr char kNotDressed[] = "FailedPop1.png";
    static constexpr char kLost[] = "FailedPop2.png";

    struct Exits {
        Callback level;
        Callback replay;
    };

    FailPopup(SceneFrame& scene, BlackVeil& veil, const std::string& picture, Exits exits);
    void reveal(double delay = 1);

private:
    SceneFrame& scene_;
};

class CompletePopup : public Popup {
public:
    struct Exits {
        Callback level;
        Callback next;
    };

    CompletePopup(SceneFrame& scene, BlackVeil& veil, Exits exits);
    // Shows the coin balance as it is now.
    void reveal(double delay = 1);

private:
    SceneFrame& scene_;
    Label* coins_;
};

class HowToPlayBoard : public Popup {
public:
    enum class VeilAfterOk { Lowered, Kept };

    // `start` is called when the board has gone after OK.
    HowToPlayBoard(BlackVeil& veil, Callback start, VeilAfterOk veilAfterOk = VeilAfterOk::Lowered);
    void reveal(double delay = 1, Callback whenVeilIsUp = {});

private:
    void PopupDismiss();

    Callback start_;
    VeilAfterOk veilAfterOk_;
};

}  // namespace brambleden
