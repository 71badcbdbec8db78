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

// Of `count` lines: the first, the last, and each that is not alike both its neighbours.
std::vector<std::size_t> linesKept(std::size_t count, const auto& alike) {
    std::vector<std::size_t> kept;
    for (std::size_t line = 0; line < count; ++line) {
        if (line == 0 || line + 1 == count || !alike(line - 1, line) || !alike(line, line + 1))
            kept.push_back(line);
    }
    return kept;
}

// A line whose neighbours hang on the same bones as it, all along it, bends nothing: the bones are
// mixed the same way without it. Limbs are drawn with several such lines, which would only cost
// triangles.
Lattice withoutIdleLines(const Lattice& lattice) {
    const std::size_t width = lattice.columns.size(), height = lattice.rows.size();
    const auto boneAt = [&](std::size_t column, std::size_t row) {
        return lattice.bones[row * width + column];
    };
    const auto columnsAlike = [&](std::size_t one, std::size_t other) {
        for (std::size_t row = 0; row < height; ++row) {
            if (boneAt(one, row) != boneAt(other, row)) return false;
        }
        return true;
    };
    const auto rowsAlike = [&](std::size_t one, std::size_t other) {
        for (std::size_t column = 0; column < width; ++column) {
            if (boneAt(column, one) != boneAt(column, other)) return false;
        }
        return true;
    };

    const auto columns = linesKept(width, columnsAlike), rows = linesKept(height, rowsAlike);
    Lattice lean;
    for (const std::size_t column : columns) lean.columns.push_back(lattice.columns[column]);
    for (const std::size_t row : rows) {
        lean.rows.push_back(lattice.rows[row]);
        for (const std::size_t column : columns) lean.bones.push_back(boneAt(column, row));
    }
    return lean;
}

// A gap that holds one bone everywhere moves as one piece, and needs no cuts inside.
Lines linesOf(const Lattice& lattice, bool columns) {
    const std::size_t count = columns ? lattice.columns.size() : lattice.rows.size();
    const std::size_t across = columns ? lattice.rows.size() : lattice.columns.size();
    const auto boneAt = [&](std::size_t line, std::size_t place) {
        return columns ? lattice.bones[place * count + line] : lattice.bones[line * across + place];
    };
    Lines lines{columns ? lattice.columns : lattice.rows, {}};
    for (std::size_t line = 0; line + 1 < count; ++line) {
        const int bone = boneAt(line, 0);
        bool bends = false;
        for (std::size_t place = 0; place < across && !bends; ++place) {
            bends = boneAt(line, place) != bone || boneAt(line + 1, place) != bone;
        }
        lines.bends.push_back(bends);
    }
    return lines;
}

}  // namespace

BoundMesh Lattice::mesh(Vec2 topLeft, Vec2 bottomRight) const {
    const Lattice lean = withoutIdleLines(*this);
    const auto across = cutsBetween(topLeft.x, bottomRight.x, linesOf(lean, true));
    const auto down = cutsBetween(topLeft.y, bottomRight.y, linesOf(lean, false));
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
