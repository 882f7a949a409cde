/*
 * Plain float value types for flat UI geometry: vectors, a rectangle, a 2D affine matrix and a few
 * scalar helpers. Matrix2D::TRS turns a position, z angle and scale into a matrix, the product
 * chains a parent with its child, Inverse leads back, and the Multiply methods carry points or
 * directions through. Vector3 brings depth along, which the matrix only shifts. The types own
 * nothing and share no state, so they can be copied freely.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Half() { return {0.5f, 0.5f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of the floats: values that went through arithmetic can differ in the last
    // bit, which Mathf::Approximately tolerates.
    constexpr bool operator==(const Vector2&) const = default;

    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, unlike in Mathf::Lerp: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Spares the square root when only comparing lengths; the limit must then be squared too, 25
    // for a length of 5.
    float SqrMagnitude() const { return x * x + y * y; }
    // No range check: every index other than 0 means y.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 fits wherever a Vector3 is taken, at depth 0. The way back is
    // explicit, so that z is not dropped unnoticed.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// An axis-aligned rectangle: position is its lower-left corner (y grows upwards).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // The corners are not sorted: a max below min gives a negative size, and such a rectangle
    // contains no point.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Edges count as inside, so neighbouring cells both accept a point on their shared edge;
    // callers pick the topmost.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict, unlike Contains: rectangles that merely touch do not overlap. With x spans 0..10 and
    // 10..20, the test 10 < 10 fails.
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    Rect Intersect(const Rect& o) const {
        Vector2 mn{std::max(x, o.x), std::max(y, o.y)};
        Vector2 mx{std::min(XMax(), o.XMax()), std::min(YMax(), o.YMax())};
        // Apart on either axis: the result has zero size rather than a negative one. Spans 0..10
        // and 15..20 give x = 15, width 0. Contains still accepts that single corner point, so
        // emptiness has to be read from the size.
        if (mx.x < mn.x || mx.y < mn.y) return {mn.x, mn.y, 0, 0};
        return MinMax(mn, mx);
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty). Rotation is about z only, which is
// all the flat UI needs; depth travels separately as a plain offset.
struct Matrix2D {
    // The defaults are the identity. (a, b) is where the x axis lands and (c, d) where the y axis
    // lands. TRS, the product and Inverse fill the fields by position, so their order must not
    // change.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float tz = 0;

    // Scales first, then rotates counter-clockwise (y up), then moves; scale.z is not used. With
    // 90 degrees and scale (2, 3), a = 0, b = 2, c = -3, d = 0, so the point (1, 0) lands at (0,
    // 2) plus the position.
    static Matrix2D TRS(Vector3 position, float rotationZDegrees, Vector3 scale) {
        const float r = rotationZDegrees * float(M_PI / 180.0);
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y, position.z};
    }
    // The right-hand matrix is applied first, so a chain reads parent * child. Swapping the
    // operands changes the result as soon as rotation or scale is involved; only tz, a plain sum,
    // stays the same.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Vector3 MultiplyPoint(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out: this is for directions and offsets, which do not depend on where
    // the origin lies.
    Vector3 MultiplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    // For a TRS matrix this is scale.x * scale.y whatever the angle; a mirroring scale makes it
    // negative, hence the fabs in the tests against zero.
    float Determinant() const { return a * d - b * c; }
    // A degenerate matrix (a zero scale) has no inverse; the identity stands in so callers never
    // divide by zero.
    Matrix2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        const float id = 1.f / det;
        Matrix2D r{d * id, -b * id, -c * id, a * id, 0, 0, -tz};
        // The inverse must undo the move after the inverted axes have been applied, so the old
        // translation goes through them and is negated. With scale 2 and tx = 10, r.a = 0.5 and
        // r.tx = -5: x = 14 goes back to 7 - 5 = 2.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    bool IsInvertible() const { return std::fabs(Determinant()) >= 1e-12f; }
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// An empty range gives 0 instead of dividing by zero. A descending range works too: a = 10, b = 0,
// v = 4 gives 0.6.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
// The tolerance is absolute up to magnitude 1 and grows with the values beyond: 0.00001 near zero,
// 0.01 near 1000.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max({1.f, std::fabs(a), std::fabs(b)}); }
}  // namespace Mathf

}  // namespace Engine
