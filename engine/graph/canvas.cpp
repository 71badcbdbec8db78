/*
 * Turns quads and meshes into vertices, indices and batches of a draw list. drawQuad makes a mesh
 * of two triangles, and drawMesh moves the points to target pixels and drops what can't be seen.
 * Without a clip the mesh is appended whole; otherwise each triangle is cut by every clip on the
 * stack and appended as a polygon of its own. Pixels count y downwards, while nodes count it
 * upwards.
 */
#include "engine/graph/canvas.h"

#include <algorithm>

namespace brambleden {
namespace {

// The part of a convex polygon that lies to the left of the line through `from` and `to`.
std::vector<MeshPoint> cut(const std::vector<MeshPoint>& polygon, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const auto depth = [&](const MeshPoint& point) {
        // The cross product of the line and the way to the point: positive on the left, zero on
        // the line.
        return line.x * (point.place.y - from.y) - line.y * (point.place.x - from.x);
    };
    std::vector<MeshPoint> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshPoint& a = polygon[i];
        const MeshPoint& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0) kept.push_back(a);
        if ((depth(a) >= 0) != (depth(b) >= 0)) {
            // The share of the edge at which the depth reaches zero: depths 3 and -1 give 3 / 4.
            // The signs differ here, so the divisor is never zero. The uv is mixed by the same
            // share, which keeps the texture in place.
            const double t = depth(a) / (depth(a) - depth(b));
            kept.push_back({mix(a.place, b.place, t), mix(a.uv, b.uv, t)});
        }
    }
    return kept;
}

bool isWhollyOutside(std::span<const MeshPoint> points, Size target) {
    const auto all = [&](auto beyond) {
        return std::ranges::all_of(points, beyond, &MeshPoint::place);
    };
    // All points must lie beyond the same edge. A mesh that passes a corner diagonally may be kept
    // though none of it shows, which costs only time.
    return all([](Vec2 p) { return p.x <= 0; }) ||
           all([&](Vec2 p) { return p.x >= target.width; }) ||
           all([](Vec2 p) { return p.y <= 0; }) ||
           all([&](Vec2 p) { return p.y >= target.height; });
}

// A full-screen picture ends one design unit short of a tall screen's top. Whatever comes that
// close is stretched to meet the edge, or a dark line would show there.
Vec2 meetTopEdge(Vec2 pixel, Size target) {
    // In pixels the top is 0. On a target 2000 high, 1.5 becomes 0 and 2 stays.
    const bool fallsJustShort = pixel.y > 0 && pixel.y < target.height / 1000;
    return {pixel.x, fallsJustShort ? 0 : pixel.y};
}

}  // namespace

Canvas::Canvas(DrawList& list, Size size) : list_(list) {
    list_.size = size;
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();
}

void Canvas::drawQuad(const Transform& toTarget, const Rect& area, const Paint& paint,
                      const Rect& source) {
    // Plain colour has no texture to measure; the 1 by 1 size keeps the divisions valid.
    const Size whole = paint.texture ? paint.texture->size() : Size{1, 1};
    const double left = source.x / whole.width;
    const double right = (source.x + source.width) / whole.width;
    const double top = source.y / whole.height;
    const double bottom = (source.y + source.height) / whole.height;
    // The upper corners take the smaller v, because the texture's y runs down and the area's runs
    // up.
    const MeshPoint corners[] = {{{area.x, area.top()}, {left, top}},
                                 {{area.right(), area.top()}, {right, top}},
                                 {{area.right(), area.y}, {right, bottom}},
                                 {{area.x, area.y}, {left, bottom}}};
    constexpr int kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
    drawMesh(toTarget, corners, kTwoTriangles, paint);
}

void Canvas::drawMesh(const Transform& toTarget, std::span<const MeshPoint> points,
                      std::span<const int> indices, const Paint& paint) {
    if (paint.color.a == 0) return;
    // A member only so that its memory is reused; it holds nothing from one call to the next.
    placed_.clear();
    for (const MeshPoint& point : points) {
        placed_.push_back({meetTopEdge(toTarget(point.place), list_.size), point.uv});
    }
    if (isWhollyOutside(placed_, list_.size)) return;

    // Unclipped points stay shared between triangles, as the indices say.
    if (clips_.empty()) return append(placed_, indices, paint);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        appendClipped({placed_[indices[i]], placed_[indices[i + 1]], placed_[indices[i + 2]]},
                      paint);
    }
}

void Canvas::pushClip(const Rect& area, const Transform& toTarget) {
    Corners corners{toTarget(Vec2{area.x, area.y}), toTarget(Vec2{area.right(), area.y}),
                    toTarget(Vec2{area.right(), area.top()}), toTarget(Vec2{area.x, area.top()})};
    // A mirroring transform reverses the way round, and the flip of y in stretchOver is one. Left
    // like that, the inside would be on the right and cut() would remove just what should stay.
    if (toTarget.determinant() < 0) std::ranges::reverse(corners);
    clips_.push_back(corners);
}

void Canvas::appendClipped(std::vector<MeshPoint> polygon, const Paint& paint) {
    // Each clip cuts what the one before left, so nested clips show only their common part.
    for (const Corners& clip : clips_) {
        for (std::size_t i = 0; i < clip.size(); ++i) {
            polygon = cut(polygon, clip[i], clip[(i + 1) % clip.size()]);
        }
    }
    std::vector<int> fan;
    // The polygon is still convex, so a fan fills it: five corners give 0 1 2, 0 2 3 and 0 3 4.
    // Fewer than three give no triangle, and no batch is opened.
    for (int i = 2; i < std::ssize(polygon); ++i) fan.insert(fan.end(), {0, i - 1, i});
    if (!fan.empty()) append(polygon, fan, paint);
}

DrawList::Batch& Canvas::batchFor(const Paint& paint) {
    auto& batches = list_.batches;
    // Only the last batch may grow, because joining an earlier one would change what is painted
    // over what. Textures A, B, A make three batches.
    if (batches.empty() || batches.back().texture != paint.texture ||
        batches.back().blend != paint.blend) {
        batches.push_back({.texture = paint.texture,
                           .blend = paint.blend,
                           .firstVertex = static_cast<int>(list_.vertices.size()),
                           .firstIndex = static_cast<int>(list_.indices.size())});
    }
    return batches.back();
}

void Canvas::append(std::span<const MeshPoint> points, std::span<const int> indices,
                    const Paint& paint) {
    DrawList::Batch& batch = batchFor(paint);
    // Indices count from the batch's first vertex, so this must come before vertexCount grows. A
    // second quad in a batch gets 4 5 6 4 6 7.
    for (const int index : indices) list_.indices.push_back(batch.vertexCount + index);
    for (const auto& [place, uv] : points) {
        list_.vertices.push_back({static_cast<float>(place.x), static_cast<float>(place.y),
                                  paint.color, static_cast<float>(uv.x), static_cast<float>(uv.y)});
    }
    batch.vertexCount += std::ssize(points);
    batch.indexCount += std::ssize(indices);
}

Transform stretchOver(Size space, Size pixels) {
    // For a space of 100 by 200 on 200 by 400 pixels, (0, 0) goes to (0, 400) and (100, 200) to
    // (200, 0). The space must not be empty.
    return Transform::shift({0, pixels.height}) *
           Transform::scaling(pixels.width / space.width, -pixels.height / space.height);
}

}  // namespace brambleden
