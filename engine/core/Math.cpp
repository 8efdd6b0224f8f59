/*
 * Overlaps rectangles, converts colours to and from hex text, and builds, combines and inverts 2D
 * affine transforms. Each function works only on its arguments and its object, without shared
 * state. Cases without a proper answer yield a plain value, not an error: an empty rectangle, a
 * fallback colour or the identity.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
  const float left = std::max(x, o.x);
  const float bottom = std::max(y, o.y);
  const float right = std::min(x + w, o.x + o.w);
  const float top = std::min(y + h, o.y + o.h);
  // Rectangles that only share an edge count as not meeting: x spans 0..2 and 2..4 give left =
  // right = 2, so zero size.
  if (right <= left || top <= bottom) return {left, bottom, 0.0f, 0.0f};
  return {left, bottom, right - left, top - bottom};
}

namespace {

// The value of one hexadecimal digit, or -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::FromHex(std::string_view hex, Color fallback) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return fallback;
  // Six digits fill only three channels, so alpha keeps its 1. The pair "80" gives (8 * 16 + 0) /
  // 255, about 0.502.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return fallback;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHex(std::string_view hex) {
  return FromHex(hex, White());
}

void Color::ToHex(char out[9]) const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const float channels[4] = {r, g, b, a};
  for (int i = 0; i < 4; ++i) {
    // Clamping first keeps value / 16 inside the digit table. A channel of 0.5 gives 127.5, which
    // rounds to 128 and prints as "80".
    const int value = static_cast<int>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
    out[2 * i] = kDigits[value / 16];
    out[2 * i + 1] = kDigits[value % 16];
  }
  out[8] = '\0';
}

Affine Affine::TRS(Vec2 translation, float rotationDegrees, Vec2 scale) {
  Affine t;
  float cosine = 1.0f;
  float sine = 0.0f;
  if (rotationDegrees != 0.0f) {
    const double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
  }
  t.a = cosine * scale.x;
  t.b = sine * scale.x;
  t.c = -sine * scale.y;
  t.d = cosine * scale.y;
  t.tx = translation.x;
  t.ty = translation.y;
  return t;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  if (det == 0.0f || !std::isfinite(det)) return {};
  const float inv = 1.0f / det;
  Affine r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Needs the inverted a to d set above: scale 2 with tx 6 gives r.a = 0.5 and r.tx = -3, so 6
  // maps back to 0.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace engine
