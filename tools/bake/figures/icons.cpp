#include "tools/bake/figures/icons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/files.h"
#include "tools/bake/figures/figure_source.h"

namespace brambleden {
namespace {

// Layers, and the box of the icon into which they are fitted.
struct Window {
    std::vector<SheetLayer> layers;
    ViewBox box;
    ViewBox crop;  // Empty to show all that is drawn.
};

ViewBox mirrored(const ViewBox& box) {
    return {-box.x - box.width, box.y, box.width, box.height};
}

ViewBox boundsOf(const std::vector<SheetLayer>& layers) {
    constexpr double kFar = std::numeric_limits<double>::max();
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const SheetLayer& layer : layers) {
        ViewBox ink = layer.drawing->exactBounds();
        if (ink.width == 0) continue;
        if (layer.mirrored) ink = mirrored(ink);
        left = std::min(left, ink.x);
        top = std::min(top, ink.y);
        right = std::max(right, ink.x + ink.width);
        bottom = std::max(bottom, ink.y + ink.height);
    }
    if (left > right) throw std::runtime_error("its slots draw nothing");
    return {left, top, right - left, bottom - top};
}

void paint(const Window& window, Image& icon) {
    const ViewBox view = window.crop.width > 0 ? window.crop : boundsOf(window.layers);
    const ViewBox& box = window.box;
    const double scale = std::min(box.width / view.width, box.height / view.height);
    const auto width = static_cast<int>(std::ceil(view.width * scale));
    const auto height = static_cast<int>(std::ceil(view.height * scale));
    for (const SheetLayer& layer : window.layers) {
        layOver(icon, layer.drawing->render(layer.mirrored ? mirrored(view) : view, width, height),
                static_cast<int>(box.x + (box.width - width) / 2),
                static_cast<int>(box.y + (box.height - height) / 2), layer.mirrored);
    }
}

Window windowOf(pugi::xml_node rect, const FigureSource& figure, int item) {
    const auto number = [&](const char* name) { return rect.attribute(name).as_double(); };
    Window window{figure.layersAtRest(wordsOf(numbered(rect.attribute("data-slots").value(), item))),
                  {number("x"), number("y"), number("width"), number("height")}};
    ViewBox& crop = window.crop;
    std::istringstream(rect.attribute("data-crop").value()) >> crop.x >> crop.y >> crop.width >>
        crop.height;
    return window;
}

Job iconJob(const SvgSource& sheet, pugi::xml_node icon, const FigureSource& figure, int item) {
    const int width = icon.attribute("width").as_int();
    const int height = icon.attribute("height").as_int();
    const std::string tile = sheet.cut(icon, {0, 0, 1.0 * width, 1.0 * height});
    std::string ingredients = tile;
    std::vector<Window> windows;
    for (const auto& found : icon.select_nodes(".//rect[@data-slots]")) {
        windows.push_back(windowOf(found.node(), figure, item));
        for (const auto& layer : windows.back().layers) ingredients += layer.drawing->ingredients();
    }
    return {numbered(icon.attribute("data-icon").value(), item), ingredients,
            [=](const std::filesystem::path& file) {
                Image image = renderSvg(tile, width, height);
                for (const Window& window : windows) paint(window, image);
                writePng(image, file);
            }};
}

}  // namespace

std::vector<Job> readIconSheet(const std::filesystem::path& file) {
    const SvgSource sheet(file);
    std::map<std::string, FigureSource> figures;
    std::vector<Job> jobs;
    for (const auto& found : sheet.root().select_nodes(".//svg[@data-icon]")) {
        const auto icon = found.node();
        const std::string name = icon.attribute("data-figure").value();
        const FigureSource& figure =
            figures.try_emplace(name, file.parent_path() / (name + ".figure")).first->second;
        for (const int item : numbersIn(icon.attribute("data-items").value())) {
            jobs.push_back(iconJob(sheet, icon, figure, item));
        }
    }
    return jobs;
}

}  // namespace brambleden
