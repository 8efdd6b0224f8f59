/*
 * Corrects the layout once, on waking, for each entry that has a target and shares a flag with the
 * static flag set. The flags must be in place before that, since changing them later moves nothing
 * by itself. Apply tests neither the flags nor the target, so a direct caller must pass a non-null
 * one.
 */
#include "game/app/util/UIAdjuster.h"

#include "engine/scene/Node.h"

int UIAdjuster::currentResolutionType = UIAdjuster::None;

void UIAdjuster::Awake() {
  for (const AdjustData& entry : UIObjects) {
    if (entry.Target != nullptr && HasValue(entry.Condition)) Apply(entry);
  }
}

void UIAdjuster::Apply(const AdjustData& entry) {
  engine::Node& target = *entry.Target;
  const engine::Vec2 xy{entry.Data[0], entry.Data[1]};
  switch (entry.Type) {
    case AdjustableType::LocalScale:
      target.SetLocalScale(xy);  // the depth scale has no meaning in a flat scene
      break;
    case AdjustableType::LocalPosition:
      target.SetLocalPosition(xy);
      target.Rect().localZ = entry.Data[2];
      break;
    case AdjustableType::AnchorPosition:
      target.SetAnchoredPosition(xy);
      break;
    case AdjustableType::LocalOffsetMin: {
      // Moves the lower-left corner, keeping the upper-right one.
      auto& r = target.Rect();
      // With position 0, width 100 and pivot 0.5 the right edge is 50; a new left edge of -30
      // gives width 80 and position -30 + 40 = 10.
      const engine::Vec2 offsetMax = r.anchoredPosition + r.sizeDelta.Scaled({1 - r.pivot.x, 1 - r.pivot.y});
      r.sizeDelta = offsetMax - xy;
      r.anchoredPosition = xy + r.sizeDelta.Scaled(r.pivot);
      break;
    }
    case AdjustableType::LocalOffsetMax: {
      auto& r = target.Rect();
      const engine::Vec2 offsetMin = r.anchoredPosition - r.sizeDelta.Scaled(r.pivot);
      r.sizeDelta = xy - offsetMin;
      // Uses the new size, so it must follow the sizeDelta assignment.
      r.anchoredPosition = offsetMin + r.sizeDelta.Scaled(r.pivot);
      break;
    }
    case AdjustableType::SizeDelta:
      target.SetSize(xy);
      break;
    case AdjustableType::Disable:
      target.SetActive(false);
      break;
    case AdjustableType::Enable:
      target.SetActive(true);
      break;
  }
}
