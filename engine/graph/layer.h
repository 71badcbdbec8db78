// The plain containers: scenes, layers and clipping nodes.
#pragma once

#include <string>

#include "engine/graph/node.h"

namespace brambleden {

// A node as large as the screen. Its anchor is the centre of its scaling and does not shift it.
class Layer : public Node {
public:
    Layer();
    Transform transform() const override;
};

// A rectangle of one colour, which is its tint.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toTarget) override;
};

// Shows its children only inside a rectangle of its own space.
class ClipNode : public Node {
public:
    explicit ClipNode(const Rect& area) : area_(area) {}
    std::optional<Rect> clipArea() const override { return area_; }

private:
    Rect area_;
};

// The root of one screen: it holds that screen's layer, alone.
class Scene : public Node {
public:
    template <class ScreenLayer>
    static std::unique_ptr<Scene> holding(const std::string& className) {
        auto scene = std::make_unique<Scene>(className);
        scene->add<ScreenLayer>();
        return scene;
    }

    explicit Scene(const std::string& className);

    const std::string& className() const { return className_; }
    Node& layer() const { return *children().front(); }

private:
    std::string className_;
};

}  // namespace brambleden
