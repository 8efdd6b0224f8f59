#include "game/app/scenes/SceneResources.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/scenes/SceneManagerSupporter.h"
#include "game/app/scenes/SceneTransition.h"

namespace ZZ {

SceneTransition* CreateSceneTransition() {
  engine::Node* root = engine::SceneSystem::Persistent().CreateRoot("SceneTransition");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kTransitionSortingOrder);

  // The shield: a full-screen image that takes every touch while it is up, even when clear.
  engine::Node* imageNode = root->CreateChild("Shield");
  imageNode->StretchToParent();
  auto* image = imageNode->AddComponent<engine::UiImage>();
  image->SetColor(engine::Color::Black().WithAlpha(0.0f));
  image->SetRaycastTarget(true);
  auto* trigger = imageNode->AddComponent<SceneTransitionEventTrigger>();
  trigger->image = imageNode;

  // Two one-second clips of the shield's opacity (the speed stretches them to the fade time), on
  // real time so that a stopped game clock never freezes a fade; in-out easing, no jolt at the ends.
  auto* animation = root->AddComponent<engine::Animation>();
  animation->SetUnscaledTime(true);
  animation->AddClip({"FadeIn", 1.0f, [trigger](float t) {
                        trigger->alpha = 1.0f - engine::Evaluate(engine::Ease::InOutSine, t);
                      }});
  animation->AddClip({"FadeOut", 1.0f,
                      [trigger](float t) { trigger->alpha = engine::Evaluate(engine::Ease::InOutSine, t); }});
  animation->SetEndCallback([trigger](const std::string& clip) {
    if (clip == "FadeIn") {
      trigger->OnFadedIn();
    } else if (clip == "FadeOut") {
      trigger->OnFadedOut();
    }
  });

  auto* transition = root->AddComponent<SceneTransition>();
  transition->m_ShieldAnimation = animation;
  trigger->target = transition;
  root->SetActive(false);
  return transition;
}

SceneManagerSupporter* CreateSceneManagerSupporter() {
  engine::Node* root = engine::SceneSystem::Persistent().CreateRoot("SceneManagerSupporter");
  auto* supporter = root->AddComponent<SceneManagerSupporter>();
  supporter->SetAudioListener(true);
  return supporter;
}

engine::Node* CreatePopupShield(engine::Canvas& canvas, engine::Color color) {
  engine::Node* shield = canvas.GetNode()->CreateChild("Shield");
  shield->SetAsFirstSibling();
  shield->SetLocalScale({1.0f, 1.0f});
  shield->Rect().localZ = 0.0f;
  shield->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  shield->SetPivot({0.5f, 0.5f});
  // Offsets -2 at the lower left and +2 at the upper right: no hairline of the screen below shows
  // at the edges.
  shield->Rect().sizeDelta = {4.0f, 4.0f};
  shield->Rect().anchoredPosition = {0.0f, 0.0f};
  auto* image = shield->AddComponent<engine::UiImage>();
  image->SetColor(color);
  image->SetRaycastTarget(true);
  return shield;
}

}  // namespace ZZ
