// The port for pictures and drawing: the engine hands over triangles, batched by texture.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace brambleden {

class Texture {
public:
    virtual ~Texture() = default;
    virtual Size size() const = 0;
    // The part that is not wholly clear, in pixels from the top left. Asked only when drawing,
    // so a host may put off decoding the picture until then.
    virtual Rect paintedArea() const { return {{0, 0}, size()}; }
};

// In pixels from the top left of the target; (u, v) runs from 0 to 1 from the texture's top left.
struct Vertex {
    float x = 0;
    float y = 0;
    Color color;
    float u = 0;
    float v = 0;
};

enum class Blend { Normal, Additive };

// One picture's worth of triangles, in drawing order and already clipped.
struct DrawList {
    struct Batch {
        const Texture* texture = nullptr;  // none: plain colour
        Blend blend = Blend::Normal;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    Size size;
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // counted from their batch's first vertex
    std::vector<Batch> batches;
};

class Graphics {
public:
    virtual ~Graphics() = default;
    // Nothing when the file is absent or broken.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    // Draws the list over black and shows it in the window.
    virtual void present(const DrawList& list) = 0;
    // Draws the list over a clear background and writes it as a PNG with straight alpha.
    // The writing may go on after the call: what it returns says, once it is done, if it went well.
    virtual std::shared_future<bool> savePng(const DrawList& list, const std::string& path) = 0;
};

}  // namespace brambleden
