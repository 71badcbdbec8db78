#include "engine/skeleton/lattice.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

constexpr double kLongestEdge = 40;

// The lattice's lines one way, and whether the gap after each but the last bends.
struct Lines {
    std::vector<double> at;
    std::vector<bool> bends;
};

// A mesh line, and where it lies between two lines of the lattice.
struct Cut {
    double at;
    std::size_t before;
    std::size_t after;
    double share;  // Of the line after.
};

Cut cutAt(double at, const std::vector<double>& lines) {
    const std::size_t next = std::ranges::upper_bound(lines, at) - lines.begin();
    if (next == 0) return {at, 0, 0, 0};
    if (next == lines.size()) return {at, next - 1, next - 1, 0};
    return {at, next - 1, next, (at - lines[next - 1]) / (lines[next] - lines[next - 1])};
}

// The inner cuts depend on the lattice alone, so that drawings which overlap bend alike.
std::vector<Cut> cutsBetween(double from, double to, const Lines& lines) {
    const std::vector<double>& at = lines.at;
    std::vector<Cut> cuts{cutAt(from, at)};
    for (std::size_t line = 0; at.size() > 1 && line < at.size(); ++line) {
        const double gap = line + 1 < at.size() ? at[line + 1] - at[line] : 0;
        const double steps =
            gap > 0 && lines.bends[line] ? std::clamp(std::ceil(gap / kLongestEdge), 1.0, 16.0) : 1;
        for (double step = 0; step < steps; ++step) {
            const double cut = at[line] + gap * step / steps;
            if (cut > from && cut < to) cuts.push_back(cutAt(cut, at));
        }
    }
    cuts.push_back(cutAt(to, at));
    return cuts;
}

// The lattice seen one way, by its columns or by its rows.
struct Way {
    const Lattice& lattice;
    bool byColumns;

    std::size_t lines() const { return byColumns ? lattice.columns.size() : lattice.rows.size(); }
    std::size_t places() const { return byColumns ? lattice.rows.size() : lattice.columns.size(); }
    int boneAt(std::size_t line, std::size_t place) const {
        const std::size_t width = lattice.columns.size();
        return lattice.bones[byColumns ? place * width + line : line * width + place];
    }

    // Whether the two lines hang on the same bones all along.
    bool alike(std::size_t one, std::size_t other) const {
        for (std::size_t place = 0; place < places(); ++place) {
            if (boneAt(one, place) != boneAt(other, place)) return false;
        }
        return true;
    }

    // A line whose neighbours are alike it bends nothing: the bones are mixed the same way
    // without it. Limbs are drawn with several such lines, which would only cost triangles. The
    // first and the last line are kept, so that the lattice spans as much.
    std::vector<std::size_t> linesThatBend() const {
        std::vector<std::size_t> kept;
        for (std::size_t line = 0; line < lines(); ++line) {
            if (line == 0 || line + 1 == lines() || !alike(line - 1, line) ||
                !alike(line, line + 1))
                kept.push_back(line);
        }
        return kept;
    }

    // A gap that holds one bone everywhere moves as one piece, and needs no cuts inside.
    Lines withGapsThatBend() const {
        Lines lines{byColumns ? lattice.columns : lattice.rows, {}};
        for (std::size_t line = 0; line + 1 < this->lines(); ++line) {
            bool oneBone = alike(line, line + 1);
            for (std::size_t place = 1; place < places() && oneBone; ++place)
                oneBone = boneAt(line, place) == boneAt(line, 0);
            lines.bends.push_back(!oneBone);
        }
        return lines;
    }
};

Lattice withoutIdleLines(const Lattice& lattice) {
    const auto columns = Way{lattice, true}.linesThatBend();
    const auto rows = Way{lattice, false}.linesThatBend();
    Lattice lean;
    for (const std::size_t column : columns) lean.columns.push_back(lattice.columns[column]);
    for (const std::size_t row : rows) {
        lean.rows.push_back(lattice.rows[row]);
        for (const std::size_t column : columns)
            lean.bones.push_back(lattice.bones[row * lattice.columns.size() + column]);
    }
    return lean;
}

}  // namespace

BoundMesh Lattice::mesh(Vec2 topLeft, Vec2 bottomRight) const {
    const Lattice lean = withoutIdleLines(*this);
    const auto across = cutsBetween(topLeft.x, bottomRight.x, Way{lean, true}.withGapsThatBend());
    const auto down = cutsBetween(topLeft.y, bottomRight.y, Way{lean, false}.withGapsThatBend());
    const auto boneAt = [&lean](std::size_t column, std::size_t row) {
        return lean.bones[row * lean.columns.size() + column];
    };

    BoundMesh mesh;
    mesh.points.reserve(across.size() * down.size());
    for (const Cut& y : down) {
        for (const Cut& x : across) {
            mesh.points.push_back(
                {.place = {x.at, y.at},
                 .influences = {{{boneAt(x.before, y.before), (1 - x.share) * (1 - y.share)},
                                 {boneAt(x.after, y.before), x.share * (1 - y.share)},
                                 {boneAt(x.before, y.after), (1 - x.share) * y.share},
                                 {boneAt(x.after, y.after), x.share * y.share}}}});
        }
    }

    const int width = static_cast<int>(across.size());
    for (int corner = 0; corner + width < static_cast<int>(mesh.points.size()); ++corner) {
        if (corner % width == width - 1) continue;
        const int below = corner + width;
        mesh.triangles.insert(mesh.triangles.end(),
                              {corner, corner + 1, below, corner + 1, below + 1, below});
    }
    return mesh;
}

}  // namespace brambleden
