/*
 * Holds the geometry that takes more than a line: bounding boxes, overlaps, rotations and
 * inverses. A rectangle is transformed by its four corners, around which enclosing() puts an
 * upright box.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brambleden {

double Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::enclosing(std::initializer_list<Vec2> points) {
    // Needs at least one point, since minmax has no answer for an empty list.
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Rect Rect::overlap(const Rect& other) const {
    // Rectangles that lie apart get a negative size, which isEmpty() accepts: spans 0 to 2 and 5
    // to 6 give a width of 2 - 5 = -3.
    const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
    return {corner,
            {std::min(right(), other.right()) - corner.x, std::min(top(), other.top()) - corner.y}};
}

Transform Transform::rotation(double clockwiseDegrees) {
    if (clockwiseDegrees == 0) return {};
    const double radians = clockwiseDegrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // At 90 degrees (1, 0) goes to (0, -1): clockwise, as y points up.
    return {{cos, -sin}, {sin, cos}, {}};
}

Rect Transform::operator()(const Rect& rect) const {
    const Transform& to = *this;
    return Rect::enclosing({to(Vec2{rect.x, rect.y}), to(Vec2{rect.right(), rect.y}),
                            to(Vec2{rect.x, rect.top()}), to(Vec2{rect.right(), rect.top()})});
}

Transform Transform::inverse() const {
    constexpr double kFarAway = -1e9;
    if (isCollapsed()) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    const double factor = 1 / determinant();
    Transform back{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // Needs the finished axes. Scale 2 with shift 10 gives axes of 0.5 and an origin of -5, so 10
    // goes back to 0.
    back.origin = -back.direction(origin);
    return back;
}

}  // namespace brambleden
