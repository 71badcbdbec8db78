// The layers of a figure's sheets: each one a drawing that can be rendered alone.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/core/image.h"
#include "tools/bake/core/svg_source.h"

namespace brambleden {

class Drawing {
public:
    // Whatever lies outside the canvas is lost.
    Drawing(std::shared_ptr<const SvgSource> sheet, pugi::xml_node element, Variant variant,
            ViewBox canvas);

    // Changes when the pixels may.
    const std::string& ingredients() const { return ingredients_; }

    // A box around all that is drawn, with a few clear units to spare. Empty if nothing is.
    ViewBox roughBounds() const;
    ViewBox exactBounds() const;

    Image render(const ViewBox& view, int width, int height) const;

private:
    ViewBox inkIn(const ViewBox& view, double unitsPerPixel) const;

    std::shared_ptr<const SvgSource> sheet_;
    pugi::xml_node element_;
    Variant variant_;
    ViewBox canvas_;
    std::string ingredients_;
};

struct SheetLayer {
    std::string slot;
    std::string bind;
    std::string depth;
    std::string attachment;
    std::string view;  // Empty for a layer that serves from every side.
    bool mirrored = false;
    std::shared_ptr<const Drawing> drawing;  // None for a slot that only has to exist.
};

// In the order of the document. Throws a std::runtime_error if the sheet is broken.
std::vector<SheetLayer> readLayers(const std::filesystem::path& sheet, const Variant& variant,
                                   const ViewBox& canvas);

Image clearImage(int width, int height);

// Lays one image over another with its top left corner at (x, y), left to right or flipped.
void layOver(Image& below, const Image& above, int x, int y, bool flipped = false);

}  // namespace brambleden
