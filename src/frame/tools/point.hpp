#pragma once
// A small two-dimensional vector with in-place arithmetic, for movement along paths (figures that walk a fixed
// distance per frame towards the next point). Methods that change the point return it, so calls chain:
//     p.subtract(target).normalize().multiply(step);
// A pair argument is one number n (read as n, n), anything with x and y (a display position, a Vec2), or two numbers.

#include <cmath>
#include <numbers>

#include "base/geometry.hpp"

namespace ost::frame {

class Logger;

template <class T>
concept PointLike = requires(const T& t) {
    { t.x } -> std::convertible_to<double>;
    { t.y } -> std::convertible_to<double>;
};

class Point {
public:
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}
    constexpr explicit Point(double n) : x(n), y(n) {}
    template <PointLike P>
    constexpr explicit Point(const P& p) : x(double(p.x)), y(double(p.y)) {}

    static Point newFromAng(double degrees) { return newFromAngRad(std::numbers::pi * degrees / 180); }
    static Point newFromAngRad(double radians) { return {std::cos(radians), std::sin(radians)}; }
    static constexpr Point newFromAddition(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    static constexpr Point newFromSubtraction(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    static constexpr Point newFromMultiplication(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Point newFromDivision(Point a, Point b) { return {a.x / b.x, a.y / b.y}; }
    static constexpr Point newFromAddition(double x1, double y1, double x2, double y2) { return {x1 + x2, y1 + y2}; }
    static constexpr Point newFromSubtraction(double x1, double y1, double x2, double y2) { return {x1 - x2, y1 - y2}; }
    static constexpr Point newFromMultiplication(double x1, double y1, double x2, double y2) {
        return {x1 * x2, y1 * y2};
    }
    static constexpr Point newFromDivision(double x1, double y1, double x2, double y2) { return {x1 / x2, y1 / y2}; }

    /// a - b in degrees, brought within one half turn: (350, 10) gives -20.
    static constexpr double shortestAngleBetween(double a, double b) {
        const double d = a - b;
        return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
    }

    constexpr Point& add(Point o) { return x += o.x, y += o.y, *this; }
    constexpr Point& subtract(Point o) { return x -= o.x, y -= o.y, *this; }
    constexpr Point& multiply(Point o) { return x *= o.x, y *= o.y, *this; }
    constexpr Point& divide(Point o) { return x /= o.x, y /= o.y, *this; }
    constexpr Point& add(double n) { return add(Point(n)); }
    constexpr Point& subtract(double n) { return subtract(Point(n)); }
    constexpr Point& multiply(double n) { return multiply(Point(n)); }
    constexpr Point& divide(double n) { return divide(Point(n)); }
    constexpr Point& add(double px, double py) { return add(Point(px, py)); }
    constexpr Point& subtract(double px, double py) { return subtract(Point(px, py)); }
    constexpr Point& multiply(double px, double py) { return multiply(Point(px, py)); }
    constexpr Point& divide(double px, double py) { return divide(Point(px, py)); }
    constexpr Point& setPosition(Point o) { return x = o.x, y = o.y, *this; }
    constexpr Point& setPosition(double px, double py) { return setPosition(Point(px, py)); }

    double length() const { return std::sqrt(x * x + y * y); }
    /// A new point of length 1 in the same direction; (0, 0) stays (0, 0).
    Point normalized() const {
        const double len = length();
        return len == 0 ? Point{} : Point{x / len, y / len};
    }
    Point& normalize() { return *this = normalized(); }
    /// Nearest whole numbers, halves upwards.
    Point& rounded() {
        x = std::floor(x + 0.5), y = std::floor(y + 0.5);
        return *this;
    }
    double distanceTo(Point o) const { return Point(x - o.x, y - o.y).length(); }
    double angleRad() const { return std::atan2(y, x); }
    double angle() const { return angleRad() * 180 / std::numbers::pi; }
    constexpr Vec2 getPosition() const { return {x, y}; }
    Vec2 getPositionRounded() const { return Point(*this).rounded().getPosition(); }
    /// Writes "x: <x> y: <y>" to the log.
    void print(Logger& log) const;
};

}  // namespace ost::frame
