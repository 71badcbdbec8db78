// Gathers the triangles of batches that are drawn at once, and hands them to the renderer in calls
// of at most kMostCorners corners. The driver keeps a buffer as large as the largest draw it has
// been given, and the triangles in a row of a figure or a page of text can number thousands: with
// no bound, a scene with more of them than any before would make that buffer grow for good.
#pragma once

#include <SDL_render.h>

#include <cstddef>
#include <span>
#include <vector>

namespace brambleden {

class GeometryCalls {
public:
    // Three to a triangle.
    static constexpr std::size_t kMostCorners = 3072;

    GeometryCalls() {
        corners_.reserve(kMostCorners);
        indices_.reserve(kMostCorners);
    }

    // Adds a batch of `vertexCount` vertices, of which `corner(i)` makes the i-th, and the
    // triangles that `indices` pick from them. What is gathered goes to `draw` first when the
    // batch would not fit beside it. `draw` takes the corners, the indices into them, and whether
    // the call is cut short: then the next is drawn in the same way, and must not be joined to it.
    template <typename Corner, typename Draw>
    void add(int vertexCount, std::span<const int> indices, const Corner& corner,
             const Draw& draw) {
        if (indices_.size() + indices.size() > kMostCorners) drawGathered(draw, true);
        if (indices.size() <= kMostCorners) {
            const int first = static_cast<int>(corners_.size());
            for (int vertex = 0; vertex < vertexCount; ++vertex) corners_.push_back(corner(vertex));
            for (const int index : indices) indices_.push_back(first + index);
            return;
        }
        // Too many for one call: it goes in parts, each triangle with corners of its own.
        for (std::size_t at = 0; at + 3 <= indices.size(); at += 3) {
            if (indices_.size() + 3 > kMostCorners) drawGathered(draw, true);
            for (const int index : indices.subspan(at, 3)) {
                indices_.push_back(static_cast<int>(corners_.size()));
                corners_.push_back(corner(index));
            }
        }
    }

    template <typename Draw>
    void drawGathered(const Draw& draw, bool cutShort = false) {
        if (indices_.empty()) return;
        draw(corners_, indices_, cutShort);
        corners_.clear();
        indices_.clear();
    }

private:
    std::vector<SDL_Vertex> corners_;
    std::vector<int> indices_;
};

}  // namespace brambleden
