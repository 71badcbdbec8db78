// The drawings of one slot, packed into one picture. The game loads only the pages of what is worn,
// and a page is named after its content, so figures that wear the same dress share its page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/bake/figures/drawing.h"

namespace brambleden {

struct Page {
    std::string slot;
    double density = 1;  // Pixels to a unit of the drawings.
    std::vector<std::shared_ptr<const Drawing>> drawings;

    std::string ingredients() const;
    std::string fileName() const;

    // The page's part of an atlas file: one region for each drawing.
    std::string atlasLines() const;
    Image render() const;
};

}  // namespace brambleden
