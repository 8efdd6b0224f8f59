/*
 * Runs the UI tween shortcuts on an image, a group, a label and a plain node, and steps the 1/60 s
 * clock to look at them midway and after their end. A final tween is cut short by destroying its
 * node.
 */
#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"

namespace {

using uitest::UiFixture;
using UiTweening = UiFixture;

TEST_F(UiTweening, ShortcutsReachTheirExactEndsAndDieWithTheirNode) {
  engine::UiImage* image = nullptr;
  engine::Label* label = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Node* button = nullptr;
  Load([&](engine::Scene&, engine::Node* canvas) {
    image = Box(canvas, "Image", {0, 0}, {100, 100})->GetComponent<engine::UiImage>();
    engine::Node* labelNode = canvas->CreateChild("Label");
    label = labelNode->AddComponent<engine::Label>("", 40.0f);
    group = canvas->CreateChild("Group")->AddComponent<engine::CanvasGroup>();
    button = canvas->CreateChild("Button");
  });
  ASSERT_NE(image, nullptr);
  engine::UiTweens::Fade(image, 0.25f, 0.5f);
  engine::UiTweens::Fade(group, 0.0f, 0.5f);
  engine::UiTweens::CountTo(label, 0, 120, 0.5f, [](int v) { return "Score " + std::to_string(v); });
  engine::UiTweens::PunchScale(button, 0.2f, 0.5f);
  // The tweens last 0.5 s, which is 30 frames, so this is halfway: the punch has enlarged the node
  // and the count is still running.
  Frames(15);
  EXPECT_GT(button->Rect().localScale.x, 1.0f);
  EXPECT_NE(label->Text(), "Score 120");
  Frames(16);
  // After 31 frames the values are compared exactly, so a tween must finish on its end value and
  // the punch must return to a scale of 1.
  EXPECT_EQ(image->Alpha(), 0.25f);
  EXPECT_EQ(group->Alpha(), 0.0f);
  EXPECT_EQ(label->Text(), "Score 120");
  EXPECT_EQ(button->Rect().localScale, (engine::Vec2{1.0f, 1.0f}));

  engine::UiTweens::TypeText(label, "Hello", 0.5f);
  Frames(2);
  EXPECT_LT(label->Text().size(), 5u);
  label->GetNode()->Destroy();
  // Forty frames exceed the 28 or so left of the typing tween, so it would have run on if the
  // node's end had not stopped it. The zero count also shows that the earlier tweens were dropped.
  Frames(40);  // the tween died with its node: nothing touches the freed label
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

}  // namespace
