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
constexpr double kLeastAreaWorthCutting = 16 * kCellSide * kCellSide;

// A batch that is one picture, not turned. Rectangles here have y running down.
struct UprightPicture {
    const SdlTexture& texture;
    Vertex first;
    Vertex opposite;
    bool canHide = false;

    Rect area() const { return Rect::enclosing({{first.x, first.y}, {opposite.x, opposite.y}}); }

    Vertex at(float x, float y) const {
        return {x, y, first.color,
                std::lerp(first.u, opposite.u, (x - first.x) / (opposite.x - first.x)),
                std::lerp(first.v, opposite.v, (y - first.y) / (opposite.y - first.y))};
    }

    Cover over(const Rect& part) const {
        const Size size = texture.size();
        const auto texel = [&](Vertex corner) {
            return Vec2{corner.u * size.width, corner.v * size.height};
        };
        return texture.coverOver(
            Rect::enclosing({texel(at(part.x, part.y)), texel(at(part.right(), part.top()))}));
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
    if (!level(0, 1) || !plumb(1, 2) || !level(2, 3) || !plumb(3, 0)) return std::nullopt;

    const UprightPicture picture{static_cast<const SdlTexture&>(*batch.texture), corner[0],
                                 corner[2],
                                 batch.blend == Blend::Normal && corner[0].color.a == 255};
    if (picture.area().width * picture.area().height < kLeastAreaWorthCutting) return std::nullopt;
    return picture;
}

// Is shown the pictures from front to back, and remembers which cells they hide.
class Cells {
public:
    explicit Cells(Size target)
        : target_({0, 0}, target),
          columns_(std::ceil(target.width / kCellSide)),
          hidden_(columns_ * std::ceil(target.height / kCellSide)) {}

    // Neighbours in a row come as one strip.
    std::vector<Rect> stripsSeenOf(const UprightPicture& picture) {
        const Rect area = picture.area().overlap(target_);
        std::vector<Rect> strips;
        if (area.size().isEmpty()) return strips;
        for (int row = area.y / kCellSide; row * kCellSide < area.top(); ++row) {
            bool inStrip = false;
            for (int column = area.x / kCellSide; column * kCellSide < area.right(); ++column) {
                const Rect cell = target_.overlap(
                    Rect(column * kCellSide, row * kCellSide, kCellSide, kCellSide));
                const Rect part = cell.overlap(area);
                auto isHidden = hidden_[row * columns_ + column];
                const Cover cover = isHidden ? Cover::Clear : picture.over(part);
                if (cover == Cover::Solid && picture.canHide && fills(part, cell)) isHidden = true;

                const bool isSeen = cover != Cover::Clear;
                if (isSeen && !inStrip) strips.push_back(part);
                if (isSeen) strips.back().width = part.right() - strips.back().x;
                inStrip = isSeen;
            }
        }
        return strips;
    }

private:
    // A pixel is painted when its middle is.
    static bool fills(const Rect& part, const Rect& cell) {
        return cell.width - part.width < 0.25 && cell.height - part.height < 0.25;
    }

    Rect target_;
    int columns_;
    std::vector<bool> hidden_;
};

// The batch's old corners stay in the list, unused.
void refill(DrawList& list, DrawList::Batch& batch, const UprightPicture& picture,
            const std::vector<Rect>& strips) {
    batch = {.texture = batch.texture,
             .blend = batch.blend,
             .firstVertex = static_cast<int>(list.vertices.size()),
             .firstIndex = static_cast<int>(list.indices.size())};
    for (const Rect& strip : strips) {
        list.vertices.insert(
            list.vertices.end(),
            {picture.at(strip.x, strip.y), picture.at(strip.right(), strip.y),
             picture.at(strip.right(), strip.top()), picture.at(strip.x, strip.top())});
        for (const int corner : {0, 1, 2, 0, 2, 3})
            list.indices.push_back(batch.vertexCount + corner);
        batch.vertexCount += 4;
        batch.indexCount += 6;
    }
}

}  // namespace

DrawList withoutOverdraw(const DrawList& list) {
    DrawList lean = list;
    Cells cells(list.size);
    for (auto batch = lean.batches.rbegin(); batch != lean.batches.rend(); ++batch) {
        if (const auto picture = largeUprightPicture(list, *batch)) {
            refill(lean, *batch, *picture, cells.stripsSeenOf(*picture));
        }
    }
    return lean;
}

}  // namespace brambleden
