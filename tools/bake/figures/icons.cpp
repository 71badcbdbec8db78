/*
 * Turns a sheet of icons into jobs that each write one PNG. Each marked rectangle of an icon
 * becomes a window onto a figure, and each item number of the icon gives a job of its own. A job
 * renders the icon's own SVG first and then fits the windows into it, either from single layers or
 * from a whole figure in a pose. Figures are read once per sheet and shared between the windows.
 * The jobs own all they need, so they can run after the sheet is gone.
 */
#include "tools/bake/figures/icons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/files.h"
#include "tools/bake/figures/painter.h"

namespace brambleden {
namespace {

using Figures = std::map<std::string, std::shared_ptr<const FigureSource>>;

// A box of the icon, and what is fitted into it: some layers, or a whole figure in a pose.
struct Window {
    // In pixels of the icon, as the icon is rendered at one pixel per unit.
    ViewBox box;
    ViewBox crop;  // Empty to show all that is drawn.
    std::shared_ptr<const FigureSource> figure;
    // Patterns that choose the layers, or what the painter's figure is wearing if there is a pose.
    std::string slots;
    // Empty to paint layers instead of a posed figure.
    std::string pose;

    std::vector<SheetLayer> layers() const { return figure->layersAtRest(wordsOf(slots)); }
    double zoomFor(const ViewBox& view) const {
        // The tighter side decides, so the whole view fits: a view of 200 by 200 in a box of 100
        // by 60 gets 0.3. The image is then 60 by 60, and show() centres it 20 pixels from the
        // left edge of the box.
        return std::min(box.width / view.width, box.height / view.height);
    }
    void show(const Image& image, Image& icon, bool flipped) const {
        layOver(icon, image, static_cast<int>(box.x + (box.width - image.width) / 2),
                static_cast<int>(box.y + (box.height - image.height) / 2), flipped);
    }
};

// Reflects about x = 0: a box from -30 to -10 becomes one from 10 to 30.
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
    // Without any ink the edges still have their starting values, with left far above right.
    if (left > right) throw std::runtime_error("its slots draw nothing");
    return {left, top, right - left, bottom - top};
}

// All layers are rendered with the same view and size, so that they line up when laid over each
// other. A mirrored layer is rendered from the reflected view and flipped as it is laid down,
// which puts it on the other side.
void paintLayers(const Window& window, Image& icon) {
    const auto layers = window.layers();
    const ViewBox view = window.crop.width > 0 ? window.crop : boundsOf(layers);
    const auto width = static_cast<int>(std::ceil(view.width * window.zoomFor(view)));
    const auto height = static_cast<int>(std::ceil(view.height * window.zoomFor(view)));
    for (const SheetLayer& layer : layers) {
        window.show(layer.drawing->render(layer.mirrored ? mirrored(view) : view, width, height),
                    icon, layer.mirrored);
    }
}

void paintPose(const Window& window, Image& icon) {
    Painter painter(*window.figure);
    const SkeletonPose pose = painter.poseOf(window.pose);
    const auto alphas = painter.wearing(window.slots);
    const Rect whole = boundsOf(painter.skeleton(), pose, alphas);
    // The skeleton's y points up and that of a view points down, so the top edge changes sign to
    // become the view's y.
    const ViewBox view = window.crop.width > 0
                             ? window.crop
                             : ViewBox{whole.x, -whole.top(), whole.width, whole.height};
    window.show(painter.paint(pose, alphas, view, window.zoomFor(view)), icon, false);
}

std::string ingredientsOf(const Window& window) {
    std::string text;
    if (window.pose.empty()) {
        for (const SheetLayer& layer : window.layers()) text += layer.drawing->ingredients();
    } else {
        // A posed figure depends on its rig and animations too, which the JSON holds, so a change
        // in any of them changes the text.
        text = window.slots + window.pose + window.figure->json();
        for (const Page& page : window.figure->pages()) text += page.fileName();
    }
    return text;
}

Window windowOf(pugi::xml_node rect, int item, Figures& figures,
                const std::filesystem::path& folder) {
    // Looks for the attribute on the rectangle, then on the elements around it, so a group can
    // name the figure or the crop for all its windows. The nearest one wins.
    const auto text = [&](const char* name) {
        auto holder = rect;
        while (holder && !holder.attribute(name)) holder = holder.parent();
        return numbered(holder.attribute(name).value(), item);
    };
    // A reference into the map, so a figure read here is there for the next window that names it.
    auto& figure = figures[text("data-figure")];
    if (!figure)
        figure = std::make_shared<FigureSource>(folder / (text("data-figure") + ".figure"));

    const auto number = [&](const char* name) { return rect.attribute(name).as_double(); };
    ViewBox crop;
    // Without four numbers to read, the rest of the crop stays as it was. An empty crop makes the
    // painters frame what is drawn.
    std::istringstream(text("data-crop")) >> crop.x >> crop.y >> crop.width >> crop.height;
    return {{number("x"), number("y"), number("width"), number("height")},
            crop,
            figure,
            text("data-slots"),
            text("data-pose")};
}

Job iconJob(const SvgSource& sheet, pugi::xml_node icon, int item,
            const std::vector<Window>& windows) {
    const int width = icon.attribute("width").as_int();
    const int height = icon.attribute("height").as_int();
    const std::string tile = sheet.cut(icon, {0, 0, 1.0 * width, 1.0 * height});
    std::string ingredients = tile;
    for (const Window& window : windows) ingredients += ingredientsOf(window);
    return {numbered(icon.attribute("data-icon").value(), item), ingredients,
            [=](const std::filesystem::path& file) {
                Image image = renderSvg(tile, width, height);
                // Later windows cover earlier ones where they overlap, and all of them cover the
                // tile.
                for (const Window& window : windows) {
                    (window.pose.empty() ? paintLayers : paintPose)(window, image);
                }
                writePng(image, file);
            }};
}

}  // namespace

std::vector<Job> readIconSheet(const std::filesystem::path& file) {
    const SvgSource sheet(file);
    Figures figures;
    std::vector<Job> jobs;
    for (const auto& found : sheet.root().select_nodes(".//svg[@data-icon]")) {
        const auto icon = found.node();
        for (const int item : numbersIn(icon.attribute("data-items").value())) {
            std::vector<Window> windows;
            // A rectangle needs slots or a pose of its own to count as a window. One that merely
            // stands in a group with these attributes remains part of the tile.
            for (const auto& rect : icon.select_nodes(".//rect[@data-slots or @data-pose]")) {
                windows.push_back(windowOf(rect.node(), item, figures, file.parent_path()));
            }
            jobs.push_back(iconJob(sheet, icon, item, windows));
        }
    }
    return jobs;
}

}  // namespace brambleden
