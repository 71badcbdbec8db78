// The start of the game, and what it does on going to the background and coming back.
#pragma once

#include "app/scene_id.h"
#include "engine/engine.h"

namespace brambleden {

class Layer;

class AppDelegate : public Application {
public:
    explicit AppDelegate(SceneTable scenes);
    ~AppDelegate() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    SurfaceFormat surfaceFormat() const override;

    // Stands a layer that is squashed for a tall screen on its base line, above the banner. Once
    // a banner has shrunk it, it is left alone.
    static void GetBannerHeight(Layer& layer);

private:
    bool inBackground_ = false;
};

}  // namespace brambleden
