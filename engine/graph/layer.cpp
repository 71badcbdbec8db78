/*
 * Gives the container nodes their size, transform and drawing, and reports each new scene to the
 * monitor. Layers and scenes need a living engine to be built.
 */
#include "engine/graph/layer.h"

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/graph/canvas.h"
#include "engine/ports/monitor.h"

namespace brambleden {

Layer::Layer() {
    setSize(director().visibleSize());
    setAnchor({0.5, 0.5});
}

Transform Layer::transform() const {
    const Vec2 pivot{anchor().x * size().width, anchor().y * size().height};
    // Applied last, so the layer's own scale leaves it alone: 320 by 480 with a central anchor
    // shifts by (160, 240).
    return Transform::shift(pivot) * Node::transform();
}

ColorLayer::ColorLayer(Color color, Size size) {
    // Replaces the screen size that Layer's constructor has set.
    setSize(size);
    setTint(color);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toTarget) {
    canvas.drawQuad(toTarget, {{0, 0}, size()}, {.color = drawColor()});
}

Scene::Scene(const std::string& className) : className_(className) {
    ports().monitor.sceneBuilt(className_);
}

}  // namespace brambleden
