/*
 * Cuts from a draw list what would be painted in vain, walking its batches from front to back. A
 * large upright picture is examined cell by cell: clear and hidden cells are dropped, neighbouring
 * ones are joined into strips, and a cell that it fills with solid paint hides what comes later in
 * the walk. Other batches lose the triangles that lie behind hidden cells, but hide nothing
 * themselves.
 */
#include "hosts/sdl/overdraw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "hosts/sdl/sdl_texture.h"

namespace brambleden {
namespace {

// The target is cut into square cells. Their edges lie between pixels, so no seam can show.
constexpr int kCellSide = 32;
// That is 16384 pixels, such as 128 by 128. A smaller picture is treated as plain triangles and
// hides nothing.
constexpr double kLeastAreaWorthCutting = 16 * kCellSide * kCellSide;

// A batch that is one picture, not turned. Rectangles here have y running down.
struct UprightPicture {
    const SdlTexture& texture;
    Vertex first;
    Vertex opposite;
    bool canHide = false;

    Rect area() const { return Rect::enclosing({{first.x, first.y}, {opposite.x, opposite.y}}); }

    // This holds for a mirrored picture too, where both differences are negative and the fraction
    // still runs from 0 to 1. The least area rules out a division by zero.
    Vertex at(float x, float y) const {
        return {x, y, first.color,
                std::lerp(first.u, opposite.u, (x - first.x) / (opposite.x - first.x)),
                std::lerp(first.v, opposite.v, (y - first.y) / (opposite.y - first.y))};
    }

    // A picture that is drawn smaller is drawn from a smaller copy, whose smoothing reaches
    // further.
    Cover over(const Rect& part) const {
        const Size size = texture.size();
        const auto texel = [&](Vertex corner) {
            return Vec2{corner.u * size.width, corner.v * size.height};
        };
        const Vec2 low = texel(at(part.x, part.y)), high = texel(at(part.right(), part.top()));
        // The number of texels that one pixel spans: 64 texels over a part 32 pixels wide make a
        // reach of 2. The part is widened by that on each side, as smoothing takes in texels
        // beyond its edge.
        const double reach =
            std::max(std::abs(high.x - low.x) / part.width, std::abs(high.y - low.y) / part.height);
        const Rect texels = Rect::enclosing({low, high});
        return texture.coverOver({texels.x - reach, texels.y - reach, texels.width + 2 * reach,
                                  texels.height + 2 * reach});
    }
};

std::optional<UprightPicture> largeUprightPicture(const DrawList& list,
                                                  const DrawList::Batch& batch) {
    if (!batch.texture || batch.vertexCount != 4) return std::nullopt;
    const Vertex* corner = &list.vertices[batch.firstVertex];
    const auto level = [&](int a, int b) {
        return corner[a].y == corner[b].y && corner[a].v == corner[b].v;
    };
    const auto plumb = [&](int a, int b) {
        return corner[a].x == corner[b].x && corner[a].u == corner[b].u;
    };
    // The corners must go round the rectangle, with u changing only along x and v only along y.
    // Then corners 0 and 2 describe the whole picture.
    if (!level(0, 1) || !plumb(1, 2) || !level(2, 3) || !plumb(3, 0)) return std::nullopt;

    // The cast is unchecked, so a texture that gets this far must be an SdlTexture. A tint that is
    // not opaque lets what lies behind show through, so such a picture may not hide anything.
    const UprightPicture picture{static_cast<const SdlTexture&>(*batch.texture), corner[0],
                                 corner[2],
                                 batch.blend == Blend::Normal && corner[0].color.a == 255};
    if (picture.area().width * picture.area().height < kLeastAreaWorthCutting) return std::nullopt;
    return picture;
}

struct Strips {
    std::vector<Rect> blended;
    std::vector<Rect> solid;
};

// Is shown the pictures from front to back, and remembers which cells they hide.
class Cells {
public:
    explicit Cells(Size target)
        : target_({0, 0}, target),
          columns_(std::ceil(target.width / kCellSide)),
          hidden_(columns_ * std::ceil(target.height / kCellSide)) {}

    // Neighbours in a row that are alike come as one strip.
    Strips stripsSeenOf(const UprightPicture& picture) {
        const Rect area = picture.area().overlap(target_);
        Strips strips;
        if (area.size().isEmpty()) return strips;
        // The overlap leaves no negative start, so the division rounds down to the cell that holds
        // the edge. An area from x 40 to 100 takes columns 1 to 3.
        for (int row = area.y / kCellSide; row * kCellSide < area.top(); ++row) {
            std::vector<Rect>* inStrip = nullptr;
            for (int column = area.x / kCellSide; column * kCellSide < area.right(); ++column) {
                const Rect cell = target_.overlap(
                    Rect(column * kCellSide, row * kCellSide, kCellSide, kCellSide));
                const Rect part = cell.overlap(area);
                // This is a proxy for the bit in hidden_, not a copy, so setting it below marks
                // the cell for the batches behind.
                auto isHidden = hidden_[row * columns_ + column];
                const Cover cover = isHidden ? Cover::Clear : picture.over(part);
                const bool isSolid = cover == Cover::Solid && picture.canHide;
                if (isSolid && fills(part, cell)) isHidden = true;

                std::vector<Rect>* kind = cover == Cover::Clear ? nullptr
                                          : isSolid             ? &strips.solid
                                                                : &strips.blended;
                // A change of kind starts a strip, and an unchanged one only widens the last.
                // Cells that are clear, solid, solid and blended give one solid strip two cells
                // wide and one blended strip.
                if (kind && kind != inStrip) kind->push_back(part);
                if (kind) kind->back().width = part.right() - kind->back().x;
                inStrip = kind;
            }
        }
        return strips;
    }

    // Whether all of the area that lies on the target is behind something solid.
    bool hides(const Rect& area) const {
        const Rect seen = area.overlap(target_);
        if (seen.size().isEmpty()) return true;
        for (int row = seen.y / kCellSide; row * kCellSide < seen.top(); ++row) {
            for (int column = seen.x / kCellSide; column * kCellSide < seen.right(); ++column) {
                if (!hidden_[row * columns_ + column]) return false;
            }
        }
        return true;
    }

private:
    // A pixel is painted when its middle is.
    static bool fills(const Rect& part, const Rect& cell) {
        // The part lies within the cell, so comparing sizes is enough. A gap under a quarter pixel
        // cannot reach the middle of a pixel at the edge, which is half a pixel in.
        return cell.width - part.width < 0.25 && cell.height - part.height < 0.25;
    }

    Rect target_;
    // Declared before hidden_, which is sized from it.
    int columns_;
    std::vector<bool> hidden_;
};

// The picture's old corners stay in the list, unused.
void addStrips(LeanList& lean, const DrawList::Batch& picture, const UprightPicture& upright,
               const std::vector<Rect>& strips, bool isSolid) {
    if (strips.empty()) return;
    DrawList& list = lean.list;
    DrawList::Batch& batch = list.batches.emplace_back(
        DrawList::Batch{.texture = picture.texture,
                        .blend = picture.blend,
                        .firstVertex = static_cast<int>(list.vertices.size()),
                        .firstIndex = static_cast<int>(list.indices.size())});
    lean.isSolid.push_back(isSolid);
    for (const Rect& strip : strips) {
        list.vertices.insert(
            list.vertices.end(),
            {upright.at(strip.x, strip.y), upright.at(strip.right(), strip.y),
             upright.at(strip.right(), strip.top()), upright.at(strip.x, strip.top())});
        // Indices count from the batch's first vertex, so the second strip gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            list.indices.push_back(batch.vertexCount + corner);
        batch.vertexCount += 4;
        batch.indexCount += 6;
    }
}

// The batch without its triangles that lie wholly behind something solid. Figures stand behind
// boards and panels, and without a GPU each triangle costs about as much as a few hundred pixels.
DrawList::Batch withoutHiddenTriangles(DrawList& list, const DrawList::Batch& batch,
                                       const Cells& cells) {
    const auto hidden = [&](int first) {
        const auto corner = [&](int number) {
            const Vertex& vertex =
                list.vertices[batch.firstVertex + list.indices[batch.firstIndex + first + number]];
            return Vec2{vertex.x, vertex.y};
        };
        // The box round the triangle is tested, so a triangle is kept even when only its box
        // reaches into an open cell.
        return cells.hides(Rect::enclosing({corner(0), corner(1), corner(2)}));
    };
    int first = 0;
    while (first + 2 < batch.indexCount && !hidden(first)) first += 3;
    // No triangle is hidden, so the batch keeps its indices where they are and none are copied.
    if (first + 2 >= batch.indexCount) return batch;

    DrawList::Batch seen = batch;
    seen.firstIndex = static_cast<int>(list.indices.size());
    seen.indexCount = 0;
    for (first = 0; first + 2 < batch.indexCount; first += 3) {
        if (hidden(first)) continue;
        for (int number = 0; number < 3; ++number) {
            const int index = list.indices[batch.firstIndex + first + number];
            list.indices.push_back(index);
        }
        seen.indexCount += 3;
    }
    return seen;
}

}  // namespace

LeanList withoutOverdraw(const DrawList& list) {
    // The copy keeps the old vertices and indices in place and new ones go behind them, so offsets
    // in the old batches still hold.
    LeanList lean{.list = list};
    lean.list.batches.clear();
    Cells cells(list.size);
    // From front to back, and turned round at the end.
    for (auto batch = list.batches.rbegin(); batch != list.batches.rend(); ++batch) {
        if (const auto picture = largeUprightPicture(list, *batch)) {
            const Strips strips = cells.stripsSeenOf(*picture);
            addStrips(lean, *batch, *picture, strips.blended, false);
            addStrips(lean, *batch, *picture, strips.solid, true);
        } else {
            lean.list.batches.push_back(withoutHiddenTriangles(lean.list, *batch, cells));
            lean.isSolid.push_back(false);
        }
    }
    std::reverse(lean.list.batches.begin(), lean.list.batches.end());
    std::reverse(lean.isSolid.begin(), lean.isSolid.end());
    return lean;
}

}  // namespace brambleden
