// The layer that every screen of the game is: it takes every touch and fits a tall display.
#pragma once

#include "engine/graph/layer.h"

namespace brambleden {

class Screen : public Layer {
protected:
    enum class Banner { Polled, Ignored };

    explicit Screen(Banner banner = Banner::Polled);

    // The point is in this layer's coordinates.
    virtual void pressedAt(Vec2 /*point*/) {}
    virtual void backKey() {}

    TouchReply onTouchBegan(const Touch& touch) final;
    void onKeyReleased(Key key) final;

private:
    void TallScreenFit(Banner banner);
};

}  // namespace brambleden
