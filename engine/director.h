// Keeps the stack of scenes, runs the one on top and fades from one to the next.
#pragma once

#include "engine/graph/layer.h"
#include "engine/input/dispatcher.h"

namespace brambleden {

struct DrawList;

// Scenes are asked for by their factories, so that a change that is dropped builds nothing.
using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class Director {
public:
    // The space that scenes are laid out in; it is stretched to the view.
    void setDesignSize(Size size) { designSize_ = size; }
    // The design size or, until one is set, the view's size in pixels.
    Size visibleSize() const;
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Makes a new scene the only one, at once.
    void runScene(const SceneFactory& make);
    // Makes a new scene the only one through a fade to black, in which both run and nobody gets
    // input.
    void replaceScene(const SceneFactory& make, double fadeSeconds);
    // Covers the running scene, which is paused until the cover is popped.
    void pushScene(const SceneFactory& make);
    void popScene();
    // False while a scene that is already fading out has its turn: the changes it asks are dropped.
    bool acceptsChange() const { return !outgoingHasTurn_; }

    // The scene that the player sees, if there is one.
    Scene* shownScene() const;
    bool isFading() const { return outgoing_ != nullptr; }

    void stopAnimation();
    void startAnimation();
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    void tick(double seconds);
    void render(DrawList& list) const;
    Dispatcher& input() { return input_; }
    // From world coordinates to the view's pixels.
    Transform worldToView() const;

private:
    void retireAll();
    void directInput();

    std::vector<std::unique_ptr<Scene>> stack_;
    std::unique_ptr<Scene> outgoing_;
    // A scene may ask for its own end, so it is kept until the next frame begins.
    std::vector<std::unique_ptr<Scene>> retired_;
    SceneFactory pendingCover_;
    // Only compared: a scene that has gone may have left its address to another.
    const Scene* lastShown_ = nullptr;
    Dispatcher input_;
    std::optional<Size> designSize_;
    double frameInterval_ = 1.0 / 60;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    bool inFrame_ = false;
    bool outgoingHasTurn_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace brambleden
