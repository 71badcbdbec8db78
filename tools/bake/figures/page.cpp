/*
 * Packs the drawings of a slot into rows and gives the result as a picture, as atlas text and as a
 * file name. The atlas text and the picture each work out the layout anew from the same drawings
 * and density, so the two agree only while the page stays unchanged between the calls. Cells are
 * kept in the order of the drawings, and that order alone ties a region to its drawing.
 */
#include "tools/bake/figures/page.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace brambleden {
namespace {

// In pixels. With drawings 600 and 500 wide, the second would end at 1100, so it opens a new row.
constexpr int kWidestRow = 1024;

struct Cell {
    ViewBox view;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Layout {
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

// In rows. The clear margin of each drawing keeps it from bleeding into the next.
Layout layOut(const Page& page) {
    Layout layout;
    int x = 0;
    int y = 0;
    for (const auto& drawing : page.drawings) {
        Cell cell{drawing->roughBounds()};
        // An empty drawing still gets a cell, since render finds the cells by the index of the
        // drawing.
        if (cell.view.width == 0) cell.view = {0, 0, 1, 1};
        // Rounded up, so that a part of a pixel is not cut off: 10.2 units at density 1.5 make
        // 15.3, which becomes 16.
        cell.width = static_cast<int>(std::ceil(cell.view.width * page.density));
        cell.height = static_cast<int>(std::ceil(cell.view.height * page.density));
        // A drawing wider than the limit stays in its row if it is the first there; otherwise it
        // would leave an empty row above it.
        if (x > 0 && x + cell.width > kWidestRow) {
            x = 0;
            y = layout.height;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + cell.height);
        layout.cells.push_back(cell);
    }
    return layout;
}

}  // namespace

std::string Page::ingredients() const {
    std::string text = std::to_string(density);
    for (const auto& drawing : drawings) text += drawing->ingredients();
    return text;
}

std::string Page::fileName() const {
    std::string plain = slot;
    std::ranges::replace(plain, ' ', '_');
    std::ostringstream name;
    // Only the low 32 bits of the hash are kept. std::hash may differ between standard libraries,
    // and so may the names.
    name << "figure-" << plain << '-' << std::hex
         << static_cast<std::uint32_t>(std::hash<std::string>{}(ingredients())) << ".png";
    return name.str();
}

std::string Page::atlasLines() const {
    const Layout layout = layOut(*this);
    std::ostringstream text;
    text << "page " << fileName() << ' ' << layout.width << ' ' << layout.height << '\n';
    for (const auto& [view, x, y, width, height] : layout.cells) {
        text << "region " << x << ' ' << y << ' ' << width << ' ' << height << ' ' << view.x << ' '
             << view.y << ' ' << view.width << ' ' << view.height << '\n';
    }
    return text.str();
}

Image Page::render() const {
    const Layout layout = layOut(*this);
    Image image = clearImage(layout.width, layout.height);
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const auto& [view, x, y, width, height] = layout.cells[index];
        layOver(image, drawings[index]->render(view, width, height), x, y);
    }
    return image;
}

}  // namespace brambleden
