/*
 * Sums up a bitmap's alpha in blocks of 8 by 8 pixels, so that over() needs to look at only a few
 * blocks. It joins all blocks that the part and its rim touch: no bits at all mean clear, and all
 * bits everywhere mean solid. Pixels of those blocks outside the part count too, which can only
 * turn the answer to Partial.
 */
#include "hosts/sdl/cover_map.h"

#include <algorithm>

namespace brambleden {
namespace {

constexpr int kBlockSide = 8;
constexpr double kRim = 1;

int blockAt(double pixel, int blocks) {
    return std::clamp(static_cast<int>(pixel) / kBlockSide, 0, blocks - 1);
}

}  // namespace

CoverMap::CoverMap(const Bitmap& bitmap)
    : columns_((bitmap.width + kBlockSide - 1) / kBlockSide),
      rows_((bitmap.height + kBlockSide - 1) / kBlockSide),
      blocks_(columns_ * rows_) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t alpha = bitmap.at(x, y).a;
            blocks_[y / kBlockSide * columns_ + x / kBlockSide].add({alpha, alpha});
        }
    }
}

Cover CoverMap::over(const Rect& part) const {
    // A part from 8 to 16 reaches from 7 to 17 with its rim, and so takes in columns 0 to 2.
    const int left = blockAt(part.x - kRim, columns_);
    const int right = blockAt(part.x + part.width + kRim, columns_);
    const int bottom = blockAt(part.y + part.height + kRim, rows_);
    Block whole;
    for (int row = blockAt(part.y - kRim, rows_); row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            whole.add(blocks_[row * columns_ + column]);
    }
    if (whole.some == 0) return Cover::Clear;
    return whole.all == 255 ? Cover::Solid : Cover::Partial;
}

}  // namespace brambleden
