// Renders a figure, straight from its sources, to a contact sheet of outfits or animation frames.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <sstream>

#include "tools/bake/figures/painter.h"

namespace brambleden {
namespace {

constexpr char kUsage[] = R"(usage: figure_preview FIGURE_FILE SHEET.png [OPTION | SHOT]...
Options hold for the shots after them:
  --wear "PATTERNS"   slots to show, or with a leading - to hide, as in "-D_0* D_%i D_%i_*"
  --items 1-17        each shot once for each number in place of %i
  --frames 8          frames of an animation
  --view X Y W H      the part shown, y down from the figure's origin (-220 -900 440 940)
  --zoom 0.5
  --columns 8
A shot is ANIMATION, ANIMATION@SECONDS or "rest".
)";

// Reads the options and shots in order and paints each shot at once with the options as they
// stand, which is why an option does not touch the shots before it. The finished cells are laid
// out in a grid only when the image is asked for.
class ContactSheet {
public:
    explicit ContactSheet(const FigureSource& source) : painter_(source) {}

    void read(Words words) {
        while (!words.done()) {
            if (words.take("--wear")) {
                wear_ = words.word();
            } else if (words.take("--items")) {
                items_ = numbersIn(words.word());
            } else if (words.take("--frames")) {
                frames_ = words.number();
            } else if (words.take("--view")) {
                // Values in braces are read from left to right, so the words fill X, Y, W and H in
                // that order.
                view_ = {words.number(), words.number(), words.number(), words.number()};
            } else if (words.take("--zoom")) {
                zoom_ = words.number();
            } else if (words.take("--columns")) {
                // The grid divides by the number of columns, so it may not fall below 1.
                columns_ = std::max(1, static_cast<int>(words.number()));
            } else {
                // Whatever is no option counts as a shot, so a mistyped option ends in the
                // painter's complaint about an unknown moment.
                shoot(words.word());
            }
        }
        // Also ensures that image has a cell to measure.
        if (cells_.empty()) shoot("rest");
    }

    Image image() const {
        const int count = static_cast<int>(cells_.size());
        // View and zoom may change between shots, so the largest cell sets the grid, with 2 pixels
        // between neighbours.
        const int width = std::ranges::max_element(cells_, {}, &Image::width)->width + 2;
        const int height = std::ranges::max_element(cells_, {}, &Image::height)->height + 2;
        // Nine cells in 8 columns need (9 - 1) / 8 + 1 = 2 rows; the ninth goes to column 0 of row
        // 1.
        Image sheet =
            clearImage(width * std::min(count, columns_), height * ((count - 1) / columns_ + 1));
        for (int cell = 0; cell < count; ++cell) {
            layOver(sheet, cells_[cell], cell % columns_ * width, cell / columns_ * height);
        }
        return sheet;
    }

private:
    // The bare name of an animation becomes a run of frames for each item; any other shot gives
    // one cell for each item.
    void shoot(const std::string& shot) {
        const auto& motions = painter_.skeleton().motions;
        const auto whole = motions.find(shot);
        for (const int item : items_) {
            if (whole == motions.end()) {
                addCell(shot, item);
                continue;
            }
            for (double frame = 0; frame < frames_; ++frame) {
                // The end of the period is left out, since a loop is back at its start there. With
                // 8 frames, a period of 1.2 is shown from 0 to 1.05 in steps of 0.15.
                const double time = whole->second.period * frame / frames_;
                // The time is cut to four characters to fit the label, and poseOf reads this same
                // text, so the label names the moment that is painted.
                addCell(shot + '@' + std::to_string(time).substr(0, 4), item);
            }
        }
    }

    void addCell(const std::string& shot, int item) {
        const Image figure = painter_.paint(painter_.poseOf(shot),
                                            painter_.wearing(numbered(wear_, item)), view_, zoom_);
        std::ostringstream paper;
        paper << "<svg xmlns='http://www.w3.org/2000/svg'><rect width='100%' height='100%' "
                 "fill='#e2e8f0'/>"
              << "<text x='3' y='12' font-size='13' font-family='Comic Neue'>"
              << (items_.size() > 1 ? std::to_string(item) : shot) << "</text></svg>";
        // Paper and label are drawn at the figure's size and lie beneath it, so the figure may
        // cover the label.
        cells_.push_back(renderSvg(paper.str(), figure.width, figure.height));
        layOver(cells_.back(), figure, 0, 0);
    }

    Painter painter_;
    std::string wear_;
    // One item by default, so that each shot is painted once without --items.
    std::vector<int> items_{0};
    double frames_ = 8;
    ViewBox view_{-220, -900, 440, 940};
    double zoom_ = 0.5;
    int columns_ = 8;
    std::vector<Image> cells_;
};

}  // namespace
}  // namespace brambleden

int main(int argc, char** argv) try {
    using namespace brambleden;
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Declared before the sheet, whose painter refers to the pages of this source, and so
    // destroyed after it.
    const FigureSource source(argv[1]);
    ContactSheet sheet(source);
    sheet.read({{argv + 3, argv + argc}, "the command line"});
    writePng(sheet.image(), argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "figure_preview: %s\n", error.what());
    return 1;
}
