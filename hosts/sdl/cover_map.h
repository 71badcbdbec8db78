// Where a picture is wholly clear and where wholly solid, in blocks of a few pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/sdl/bitmap.h"

namespace brambleden {

enum class Cover { Clear, Partial, Solid };

class CoverMap {
public:
    CoverMap() = default;
    explicit CoverMap(const Bitmap& bitmap);

    // Of this part, in pixels from the top left, and of the rim that smoothing mixes into it.
    Cover over(const Rect& part) const;

private:
    // The bits that some of a block's alphas have, and those that all have.
    struct Block {
        std::uint8_t some = 0;
        std::uint8_t all = 255;

        void add(Block other) {
            some |= other.some;
            all &= other.all;
        }
    };

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Block> blocks_;
};

}  // namespace brambleden
