#pragma once
// Vector shapes: rectangle, rounded rectangle, circle, polygon and line.
//
// Closed shapes fill their box (the object's size, placed by its anchor) with `fill` and draw a stroke of
// `strokeWidth` centred on their edge; a gradient spans the box, as it does on pictures. Curved and slanted edges
// get a thin feathered rim so that they do not look jagged. Hits follow the exact shape (a circle is hit inside the
// circle, a concave polygon inside its outline), not the box.

#include <cstdint>
#include <vector>

#include "platform/display/object.hpp"
#include "platform/display/paint.hpp"

namespace ost::platform {

class Shape : public Object {
public:
    explicit Shape(Stage& stage) : Object(stage) {}

    Fill fill;
    Fill stroke;
    double strokeWidth = 0;

    void setFillColor(Color c) { fill = Fill::solid(c); }
    void setFillGradient(Color a, Color b, Vec2 fromPoint = {0.5, 0}, Vec2 toPoint = {0.5, 1}) {
        fill = Fill::gradient(a, b, fromPoint, toPoint);
    }
    void setStrokeColor(Color c) { stroke = Fill::solid(c); }

    bool hitsPoint(Vec2 contentPoint) const override;

    /// The closed outline in the object's own coordinates, in drawing order. (Not abstract, so that `Ref<Shape>`
    /// can stand in for a removed shape.)
    virtual std::vector<Vec2> outline() const { return {}; }

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;
    /// Triangles over `outline()`; a fan unless the shape may be concave.
    virtual std::vector<std::uint32_t> fillIndices(std::size_t count) const;
    /// Whether the edge gets a feathered rim.
    virtual bool feathered() const { return true; }
    /// Whether a point in the object's own coordinates lies inside the shape (it lies inside the box).
    virtual bool containsLocal(Vec2) const { return true; }
    /// What the outline depends on besides the box (a corner radius, a version of the vertices): the triangles are
    /// made again when either changes.
    virtual double outlineKey() const { return 0; }

public:
    /// One paint's triangles in the shape's own coordinates: each vertex's place, paint colour and fade.
    struct MeshPart {
        std::vector<Vec2> at;
        std::vector<Color> colors;
        std::vector<float> fades;
        std::vector<std::uint32_t> indices;
    };

private:
    /// The triangles of the fill and the stroke, kept from one frame to the next while what they are made from
    /// stays the same: only their transform and alpha change as a figure moves.
    struct Tessellation {
        bool made = false;
        Rect box;
        double outlineKey = 0;
        Fill fill, stroke;
        double strokeWidth = 0;
        MeshPart filled, stroked;
    };
    const Tessellation& tessellation() const;

    mutable Tessellation tessellation_;
    mutable std::vector<Vertex> vertices_;  ///< a part's vertices in content coordinates, reused every frame
};

class Rectangle : public Shape {
public:
    explicit Rectangle(Stage& stage) : Shape(stage) {}
    Rectangle(Stage& stage, double width, double height) : Shape(stage) { size_ = {width, height}; }
    std::vector<Vec2> outline() const override;

protected:
    bool feathered() const override { return false; }  // its edges sit on the pixel grid as laid out
};

class RoundedRect : public Shape {
public:
    explicit RoundedRect(Stage& stage) : Shape(stage) {}
    RoundedRect(Stage& stage, double width, double height, double radius) : Shape(stage), cornerRadius(radius) {
        size_ = {width, height};
    }
    /// Clamped to half the shorter side when drawn.
    double cornerRadius = 0;
    std::vector<Vec2> outline() const override;

protected:
    bool containsLocal(Vec2 p) const override;
    double outlineKey() const override { return cornerRadius; }
};

/// A circle of the given radius; a size set afterwards makes it the ellipse in that box.
class Circle : public Shape {
public:
    explicit Circle(Stage& stage) : Shape(stage) {}
    Circle(Stage& stage, double radius) : Shape(stage) { size_ = {2 * radius, 2 * radius}; }
    double radius() const { return size().width / 2; }
    std::vector<Vec2> outline() const override;

protected:
    bool containsLocal(Vec2 p) const override;
};

/// A polygon from a vertex list in any coordinates (convex or concave, either winding, not self-crossing). The
/// object's box is the vertices' bounding box, so `x`, `y` place its centre; a size set afterwards scales it.
class Polygon : public Shape {
public:
    explicit Polygon(Stage& stage) : Shape(stage) {}
    Polygon(Stage& stage, std::vector<Vec2> vertices);
    void setVertices(std::vector<Vec2> vertices);
    const std::vector<Vec2>& vertices() const { return vertices_; }
    std::vector<Vec2> outline() const override;

protected:
    std::vector<std::uint32_t> fillIndices(std::size_t count) const override;
    bool containsLocal(Vec2 p) const override;
    double outlineKey() const override { return double(version_); }

private:
    std::uint64_t version_ = 0;
    std::vector<Vec2> vertices_;
    Rect box_;
    std::vector<std::uint32_t> triangles_;
};

/// A polyline of a stroke width, placed at its first point; further points append. Its box is the points' bounds
/// widened by half the width; anchors do not move it.
class Line : public Object {
public:
    explicit Line(Stage& stage) : Object(stage) {}
    Line(Stage& stage, Vec2 from, Vec2 to);
    /// Adds a point, in the coordinates that the first two points were given in.
    void append(Vec2 p);
    /// The points relative to the first one.
    const std::vector<Vec2>& points() const { return points_; }

    Fill stroke;
    double strokeWidth = 1;
    void setStrokeColor(Color c) { stroke = Fill::solid(c); }

    Size size() const override;
    void setSize(Size) override {}  // a line's size is its points'
    Rect localBounds() const override;
    /// Within half the stroke width of a segment.
    bool hitsPoint(Vec2 contentPoint) const override;

protected:
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    Vec2 origin_;
    std::vector<Vec2> points_;
};

/// Triangles (index triples) covering a simple polygon of either winding, by ear clipping.
std::vector<std::uint32_t> triangulatePolygon(const std::vector<Vec2>& polygon);

}  // namespace ost::platform
