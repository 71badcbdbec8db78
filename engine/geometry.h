// Points, sizes, rectangles and affine transforms. The origin is bottom left and y points up.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace brambleden {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height) : width(width), height(height) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

// (x, y) is the lower-left corner. Edges count as inside.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 corner, Size size) : Rect(corner.x, corner.y, size.width, size.height) {}

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }
    static Rect enclosing(std::initializer_list<Vec2> points);

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    // Of an empty size when there is none.
    Rect overlap(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// Takes (x, y) to xAxis * x + yAxis * y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform shift(Vec2 by) { return {.origin = by}; }
    static constexpr Transform scaling(double x, double y) { return {{x, 0}, {0, y}, {}}; }
    static Transform rotation(double clockwiseDegrees);

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    // The upright box around the transformed rectangle.
    Rect operator()(const Rect& rect) const;
    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Whether it squeezes the plane to a line or a point, as scale 0 does.
    constexpr bool isCollapsed() const { return determinant() * determinant() < 1e-20; }
    // The inverse of a collapsed transform sends every point far away, where it hits nothing.
    Transform inverse() const;
};

template <class T>
constexpr T mix(const T& from, const T& to, double progress) {
    return from * (1 - progress) + to * progress;
}

}  // namespace brambleden
