// Small value types of 2D geometry and colour.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

// A 2D point or vector.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  // Component-wise product.
  constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  // Length of the vector.
  float Length() const { return std::sqrt(x * x + y * y); }
};

// An axis-aligned rectangle: lower-left corner (x, y), width and height.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + w, y + h}; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Whether a point lies inside (edges included).
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // The overlap of two rectangles (zero size when they do not meet).
  Rect Intersect(const Rect& o) const;
  constexpr bool operator==(const Rect&) const = default;
};

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // Parses "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA"; the fallback when malformed.
  static Color FromHex(std::string_view hex, Color fallback);
  // The same with opaque white as the fallback. (A default argument of the enclosing class's own
  // type cannot be written inside it, hence the overload.)
  static Color FromHex(std::string_view hex);
  // "RRGGBBAA" in capitals.
  void ToHex(char out[9]) const;
  // The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Channel-wise product (tinting).
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Linear blend from this colour to another.
  constexpr Color Lerp(const Color& to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translation, then rotation (degrees, counter-clockwise) and scale about the origin.
  static Affine TRS(Vec2 translation, float rotationDegrees, Vec2 scale);
  // This transform applied after another: (this * o)(p) = this(o(p)).
  Affine operator*(const Affine& o) const;
  // The transform of a point.
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The transform of a direction (no translation).
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The inverse transform (identity when singular).
  Affine Inverse() const;
};

}  // namespace engine
