// Internal: the value animators behind the tween factories.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine::detail {

// Linear blend of the tweenable types.
inline float Blend(float a, float b, float t) {
  // Progress outside 0..1, as an overshooting ease gives, runs past the ends. Rounding may miss b
  // slightly at 1, which is why ends go through ApplyExact.
  return a + (b - a) * t;
}
inline Vec2 Blend(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline Color Blend(Color a, Color b, float t) {
  return a.Lerp(b, t);
}

// A value read through a getter and written through a setter; relative tweens add `by` to the start.
template <typename T>
class ValueTween : public TweenValue {
 public:
  // The end is kept twice: Begin recomputes to_ for relative tweens, while by_ keeps the offset.
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, bool relative)
      : getter_(std::move(getter)), setter_(std::move(setter)), to_(end), by_(end), relative_(relative) {}
  void Begin() override {
    // Without a getter the start stays a value-initialised T.
    if (getter_) from_ = getter_();
    // The relative flag has no effect on colors.
    if constexpr (!std::is_same_v<T, Color>) {
      if (relative_) to_ = from_ + by_;
    }
  }
  void Apply(float eased, float /*linear*/) override {
    if (setter_) setter_(Blend(from_, to_, eased));
  }
  void ApplyExact(bool atEnd) override {
    if (setter_) setter_(atEnd ? to_ : from_);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_{};
  T to_;
  T by_;
  bool relative_;
};

// Travel to an end point with arcs on the way (y up).
class JumpTween : public TweenValue {
 public:
  JumpTween(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float height, int count)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        to_(end),
        height_(height),
        count_(std::max(count, 1)) {}
  // Getter and setter are called without a test here, so both must be set.
  void Begin() override { from_ = getter_(); }
  void Apply(float eased, float linear) override {
    // Arcs follow the plain time, so they last equally long whatever the ease does to the travel.
    // With 2 arcs, linear 0.75 gives 1.5, the middle of the second.
    const float arcs = linear * static_cast<float>(count_);
    const float phase = arcs - std::floor(arcs);
    Vec2 position = Blend(from_, to_, eased);
    // 4p(1-p) is 0 at both ends of an arc and 1 at its middle, so height_ is the peak above the
    // blended path.
    position.y += height_ * 4.0f * phase * (1.0f - phase);
    setter_(position);
  }
  void ApplyExact(bool atEnd) override { setter_(atEnd ? to_ : from_); }

 private:
  std::function<Vec2()> getter_;
  std::function<void(Vec2)> setter_;
  Vec2 from_;
  Vec2 to_;
  float height_;
  int count_;
};

// An integer counted from one value to another; the setter hears of changes only.
class CountTween : public TweenValue {
 public:
  CountTween(int from, int to, std::function<void(int)> setter)
      : from_(from), to_(to), setter_(std::move(setter)) {}
  void Begin() override {}
  void Apply(float eased, float /*linear*/) override {
    // Rounds to the nearest step: from 10 to 20 at 0.26 shows 13.
    Show(from_ +
         static_cast<int>(std::lround(static_cast<double>(to_ - from_) * static_cast<double>(eased))));
  }
  void ApplyExact(bool atEnd) override { Show(atEnd ? to_ : from_); }

 private:
  void Show(int value) {
    // shown_ lets the first value through even when it equals the initial 0 of last_.
    if (shown_ && value == last_) return;
    shown_ = true;
    last_ = value;
    if (setter_) setter_(value);
  }
  int from_;
  int to_;
  std::function<void(int)> setter_;
  bool shown_ = false;
  int last_ = 0;
};

// A text typed letter by letter; letters are UTF-8 code points, never split.
class TypeTween : public TweenValue {
 public:
  TypeTween(std::string text, std::function<void(const std::string&)> setter)
      : text_(std::move(text)), setter_(std::move(setter)) {
    for (size_t i = 0; i < text_.size(); ++i) {
      // Bytes of the form 10xxxxxx continue a code point. The bytes 61 C3 A9 hold two letters,
      // starting at 0 and 1.
      if ((static_cast<unsigned char>(text_[i]) & 0xC0u) != 0x80u) letterStarts_.push_back(i);
    }
  }
  void Begin() override {}
  void Apply(float eased, float /*linear*/) override {
    // Five letters at 0.5 show 2. The clamp matters because an ease may leave 0..1, and a negative
    // float must not be cast to size_t.
    const auto letters =
        static_cast<size_t>(std::clamp(std::floor(eased * static_cast<float>(letterStarts_.size())), 0.0f,
                                       static_cast<float>(letterStarts_.size())));
    Show(letters);
  }
  void ApplyExact(bool atEnd) override { Show(atEnd ? letterStarts_.size() : 0); }

 private:
  void Show(size_t letters) {
    // shownLetters_ starts at the largest size_t, so the first call reaches the setter even with 0
    // letters.
    if (letters == shownLetters_) return;
    shownLetters_ = letters;
    // The prefix ends where the next letter starts, or at the end of the text once all letters are
    // shown.
    visible_.assign(text_, 0, letters < letterStarts_.size() ? letterStarts_[letters] : text_.size());
    if (setter_) setter_(visible_);
  }
  std::string text_;
  std::function<void(const std::string&)> setter_;
  std::vector<size_t> letterStarts_;
  size_t shownLetters_ = static_cast<size_t>(-1);
  std::string visible_;
};

}  // namespace engine::detail
