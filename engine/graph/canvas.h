// What nodes draw on: it clips their triangles and collects them in a draw list.
#pragma once

#include <array>
#include <span>

#include "engine/ports/graphics.h"

namespace brambleden {

struct Paint {
    const Texture* texture = nullptr;  // none: plain colour
    Color color;
    Blend blend = Blend::Normal;
};

// A corner of a mesh: where it lies in the node, and (from 0 to 1, y down) on the texture.
struct MeshPoint {
    Vec2 place;
    Vec2 uv;
};

class Canvas {
public:
    // Empties the list for a target of this many pixels.
    Canvas(DrawList& list, Size size);

    // Draws the part `source` of the texture (in pixels from its top left) over `area`.
    void drawQuad(const Transform& toTarget, const Rect& area, const Paint& paint,
                  const Rect& source = {});
    // Every three indices make a triangle.
    void drawMesh(const Transform& toTarget, std::span<const MeshPoint> points,
                  std::span<const int> indices, const Paint& paint);

    // Until the matching pop, only what lies inside the area is drawn, however it is turned.
    void pushClip(const Rect& area, const Transform& toTarget);
    void popClip() { clips_.pop_back(); }

private:
    using Corners = std::array<Vec2, 4>;

    DrawList::Batch& batchFor(const Paint& paint);
    void append(std::span<const MeshPoint> points, std::span<const int> indices,
                const Paint& paint);
    void appendClipped(std::vector<MeshPoint> polygon, const Paint& paint);

    DrawList& list_;
    std::vector<Corners> clips_;  // each goes round so that its inside is on the left
    std::vector<MeshPoint> placed_;
};

// From a space with y up to the pixels of a target that it is stretched over.
Transform stretchOver(Size space, Size pixels);

}  // namespace brambleden
