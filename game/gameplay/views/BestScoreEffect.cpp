/*
 * Builds a ribbon banner with a title, switched off until it is needed, and plays its entrance and
 * exit. Show and Hide both drive the same node and canvas group, so each first kills the node's
 * tweens and then starts its own. The object is made through Create, which adds the canvas group
 * the other two rely on.
 */
#include "game/gameplay/views/BestScoreEffect.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/views/UiBuild.h"

BestScoreEffect* BestScoreEffect::Create(engine::Node* parent, const std::string& name,
                                         const std::string& title) {
  engine::Node* node = UiBuild::Child(parent, name, {880, 190});
  node->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  auto* self = node->AddComponent<BestScoreEffect>();
  UiBuild::Image(node, "Ribbon", "sprites/gameplay/best_ribbon.svg", {880, 190});
  self->_title =
      UiBuild::Text(node, "Title", title, 66, {760, 120}, {0, 12}, engine::Color::FromHex("5A2D00"));
  node->SetActive(false);
  return self;
}

void BestScoreEffect::Show() {
  engine::Node* node = GetNode();
  engine::Tweens::KillAll(node);
  // Scale, rotation and alpha are all set back here, because an earlier Hide leaves the alpha at
  // 0.
  node->SetActive(true);
  auto* group = node->GetComponent<engine::CanvasGroup>();
  group->SetAlpha(1);
  node->SetLocalScale({0.2f, 0.2f});
  node->SetLocalRotation(-6);
  engine::Sequence show = engine::Tweens::NewSequence(node);
  show.Append(engine::Tweens::Scale(node, 1.0f, 0.45f).SetEase(engine::Ease::OutBack));
  show.Join(engine::Tweens::RotateTo(node, 0.0f, 0.45f).SetEase(engine::Ease::OutBack));
  // One swell to 1.06 and back, 0.5 s each way, so the entrance lasts 0.45 + 1.0 = 1.45 s.
  show.Append(engine::Tweens::Scale(node, 1.06f, 0.5f)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(2, engine::LoopType::Yoyo));
}

void BestScoreEffect::Hide() {
  engine::Node* node = GetNode();
  engine::Tweens::KillAll(node);
  auto* group = node->GetComponent<engine::CanvasGroup>();
  engine::Tweens::To(
      node, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 0.25f)
      .OnComplete([node] { node->SetActive(false); });
}
