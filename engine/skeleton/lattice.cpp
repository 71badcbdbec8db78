#include "engine/skeleton/lattice.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

constexpr double kLongestEdge = 40;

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
std::vector<Cut> cutsBetween(double from, double to, const std::vector<double>& lines) {
    std::vector<Cut> cuts{cutAt(from, lines)};
    for (std::size_t line = 0; lines.size() > 1 && line < lines.size(); ++line) {
        const double gap = line + 1 < lines.size() ? lines[line + 1] - lines[line] : 0;
        const double steps = std::clamp(std::ceil(gap / kLongestEdge), 1.0, 16.0);
        for (double step = 0; step < steps; ++step) {
            const double at = lines[line] + gap * step / steps;
            if (at > from && at < to) cuts.push_back(cutAt(at, lines));
        }
    }
    cuts.push_back(cutAt(to, lines));
    return cuts;
}

}  // namespace

BoundMesh Lattice::mesh(Vec2 topLeft, Vec2 bottomRight) const {
    const auto across = cutsBetween(topLeft.x, bottomRight.x, columns);
    const auto down = cutsBetween(topLeft.y, bottomRight.y, rows);
    const auto boneAt = [this](std::size_t column, std::size_t row) {
        return bones[row * columns.size() + column];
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
