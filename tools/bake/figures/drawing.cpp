/*
 * Turns the marked elements of an SVG sheet into layers whose drawings can be measured, rendered
 * and laid over each other. readLayers takes a sheet from a cache shared by all threads, where
 * each layer has already been given its groups' attributes. A drawing is identified by the text
 * cut for its whole canvas, and its bounds are found by rendering it and looking for pixels that
 * are not clear.
 */
#include "tools/bake/figures/drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace brambleden {
namespace {

// Units per pixel in the first, coarse search for ink. A canvas of 600 by 1100 becomes only 150 by
// 275 pixels.
constexpr double kRoughStep = 4;
constexpr double kSpare = 2;

std::vector<pugi::xml_node> layerElements(const SvgSource& sheet) {
    std::vector<pugi::xml_node> elements;
    for (const auto& found : sheet.root().select_nodes("//*[@data-slot][not(ancestor::defs)]")) {
        elements.push_back(found.node());
    }
    return elements;
}

// A layer takes on all that its groups say, but not their transforms: those only lay the sheet out.
void inherit(pugi::xml_node layer, pugi::xml_node root) {
    // Climbs from the innermost group outwards and skips what the layer already has, so the
    // nearest value wins. The root must be an ancestor of the layer; its own attributes are not
    // copied.
    for (auto group = layer.parent(); group != root; group = group.parent()) {
        for (const auto attribute : group.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "transform" && name != "id" && name != "display" &&
                !layer.attribute(attribute.name())) {
                layer.append_copy(attribute);
            }
        }
    }
}

// Most sheets serve several figures.
std::shared_ptr<const SvgSource> sharedSheet(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const SvgSource>> sheets;
    // Held while the sheet loads, so that no other thread gets it before its layers have
    // inherited. If loading throws, the entry stays null and the next call tries again.
    const std::scoped_lock lock(mutex);
    auto& sheet = sheets[file];
    if (!sheet) {
        sheet = std::make_shared<const SvgSource>(file);
        for (const auto layer : layerElements(*sheet)) inherit(layer, sheet->root());
    }
    return sheet;
}

}  // namespace

// The ingredients are cut with the other members, so they have to be declared after them in the
// class.
Drawing::Drawing(std::shared_ptr<const SvgSource> sheet, pugi::xml_node element, Variant variant,
                 ViewBox canvas)
    : sheet_(std::move(sheet)),
      element_(element),
      variant_(std::move(variant)),
      canvas_(canvas),
      ingredients_(sheet_->cut(element_, canvas_, variant_)) {}

ViewBox Drawing::roughBounds() const {
    // The atlases and the pages of all figures ask for the same drawings.
    static std::mutex mutex;
    static std::map<std::string, ViewBox> known;
    std::unique_lock lock(mutex);
    if (const auto found = known.find(ingredients_); found != known.end()) return found->second;
    // Rendering is slow, so it runs unlocked. Two threads may then measure the same drawing, but
    // both store the same box.
    lock.unlock();

    ViewBox box = inkIn(canvas_, kRoughStep);
    if (box.width > 0) {
        box = {box.x - kSpare, box.y - kSpare, box.width + 2 * kSpare, box.height + 2 * kSpare};
    }
    lock.lock();
    return known[ingredients_] = box;
}

ViewBox Drawing::exactBounds() const {
    const ViewBox rough = roughBounds();
    return rough.width > 0 ? inkIn(rough, 0.5) : rough;
}

Image Drawing::render(const ViewBox& view, int width, int height) const {
    return renderSvg(sheet_->cut(element_, view, variant_), width, height);
}

// The size is rounded up to whole pixels and the view grows with it, which keeps the scale exact:
// 601 units at 4 per pixel become 151 pixels showing 604 units. Right and bottom lie one past the
// last inked pixel, so ink in columns 10 to 14 gives a box 20 units wide that starts 40 units in.
ViewBox Drawing::inkIn(const ViewBox& view, double unitsPerPixel) const {
    const auto width = static_cast<int>(std::ceil(view.width / unitsPerPixel));
    const auto height = static_cast<int>(std::ceil(view.height / unitsPerPixel));
    const Image image =
        render({view.x, view.y, width * unitsPerPixel, height * unitsPerPixel}, width, height);
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.rgba[(y * width + x) * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Any ink at all would have made this at least 1.
    if (right == 0) return {};
    return {view.x + left * unitsPerPixel, view.y + top * unitsPerPixel,
            (right - left) * unitsPerPixel, (bottom - top) * unitsPerPixel};
}

std::vector<SheetLayer> readLayers(const std::filesystem::path& file, const Variant& variant,
                                   const ViewBox& canvas) {
    const auto sheet = sharedSheet(file);
    std::vector<SheetLayer> layers;
    for (const auto element : layerElements(*sheet)) {
        SheetLayer layer{
            element.attribute("data-slot").value(), element.attribute("data-bind").value(),
            element.attribute("data-depth").value(), element.attribute("data-attachment").value(),
            element.attribute("data-view").value()};
        if (element.name() != std::string_view("g") || element.first_child()) {
            layer.drawing = std::make_shared<const Drawing>(sheet, element, variant, canvas);
        }
        layers.push_back(layer);
        // The twin follows its original directly and shares its drawing. FigureSource::fillPages
        // relies on both.
        if (const auto twin = element.attribute("data-mirror")) {
            layer.slot = twin.value();
            layer.mirrored = true;
            layers.push_back(layer);
        }
    }
    return layers;
}

Image clearImage(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

// Clips to the image below, so x and y may be negative. Colours are not premultiplied: a top of
// 200 with alpha 128 over an opaque 100 leaves 127 showing, and gives (200 * 128 + 100 * 127) /
// 255 = 150.
void layOver(Image& below, const Image& above, int x, int y, bool flipped) {
    for (int row = std::max(0, -y); row < std::min(above.height, below.height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(above.width, below.width - x);
             ++column) {
            const auto* top =
                &above
                     .rgba[(row * above.width + (flipped ? above.width - 1 - column : column)) * 4];
            auto* under = &below.rgba[((y + row) * below.width + x + column) * 4];
            // Also keeps alpha above 0 for the division below.
            if (top[3] == 0) continue;
            const int showing = under[3] * (255 - top[3]) / 255;
            const int alpha = top[3] + showing;
            for (int channel = 0; channel < 3; ++channel) {
                under[channel] = (top[channel] * top[3] + under[channel] * showing) / alpha;
            }
            under[3] = alpha;
        }
    }
}

}  // namespace brambleden
