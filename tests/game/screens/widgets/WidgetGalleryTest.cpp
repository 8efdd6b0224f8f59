// A small gallery of the styled widgets drawn headless: normal, held and disabled buttons and
// both switch states. Writes widget_gallery.png (in the test's working folder) for a look, and
// checks that the held and disabled faces differ visibly from the normal one.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/widgets/WidgetStyle.h"
#include "game/screens/widgets/XButton.h"
#include "game/screens/widgets/XToggle.h"
#include "tests/game/screens/widgets/WidgetFixture.h"

namespace {

using UI::WidgetStyle::Palette;

class WidgetGalleryTest : public widgettest::WidgetFixture {};

// Brightness of a pixel (0..255 per channel summed).
int Brightness(const engine::Image& image, int x, int row) {
  const engine::Image::Pixel p = image.AtTopDown(x, row);
  return p.r + p.g + p.b;
}

TEST_F(WidgetGalleryTest, PressedAndDisabledLooksAreClear) {
  UseRenderer(540, 960);
  UI::XButton* normal = nullptr;
  UI::XButton* held = nullptr;
  UI::XButton* disabled = nullptr;
  Load([&](engine::Scene&, engine::Node* canvas) {
    engine::Node* bg = canvas->CreateChild("Backdrop");
    bg->StretchToParent();
    bg->AddComponent<engine::UiImage>("", engine::Color::FromHex("1B2038"))->SetRaycastTarget(false);
    engine::Node* title = canvas->CreateChild("Title");
    title->SetSize({900.0f, 140.0f});
    title->SetAnchoredPosition({0.0f, 700.0f});
    auto* label = title->AddComponent<engine::Label>("Widgets", 96.0f, Palette::Text());
    label->SetFont(engine::FontId::Display);
    normal = UI::WidgetStyle::MakeButton(canvas, "Normal", "Play", {560.0f, 150.0f});
    normal->GetNode()->SetAnchoredPosition({0.0f, 420.0f});
    held = UI::WidgetStyle::MakeButton(canvas, "Held", "Held", {560.0f, 150.0f});
    held->GetNode()->SetAnchoredPosition({0.0f, 220.0f});
    disabled = UI::WidgetStyle::MakeButton(canvas, "Disabled", "Locked", {560.0f, 150.0f});
    disabled->GetNode()->SetAnchoredPosition({0.0f, 20.0f});
    UI::WidgetStyle::MakeButton(canvas, "Secondary", "Shop", {560.0f, 150.0f}, Palette::Secondary(),
                                Palette::Text())
        ->GetNode()
        ->SetAnchoredPosition({0.0f, -180.0f});
    UI::WidgetStyle::MakeSwitch(canvas, "SwitchOn", true)->GetNode()->SetAnchoredPosition({-150.0f, -400.0f});
    UI::WidgetStyle::MakeSwitch(canvas, "SwitchOff", false)
        ->GetNode()
        ->SetAnchoredPosition({150.0f, -400.0f});
  });
  disabled->SetEnable(false);
  Press({0.0f, 220.0f});  // hold the second button down
  Frames(12);

  const engine::Image shot = renderer->Capture();
  ASSERT_GT(shot.width, 0);
  EXPECT_TRUE(engine::SavePng(shot, "widget_gallery.png"));

  // Canvas (x, y) to picture pixels (half scale, y down), sampled at the left of each face.
  const auto at = [&](float x, float y) {
    return Brightness(shot, static_cast<int>((x + 540.0f) / 2.0f), static_cast<int>((960.0f - y) / 2.0f));
  };
  const int normalFace = at(-200.0f, 420.0f);
  const int heldFace = at(-200.0f, 220.0f);
  const int disabledFace = at(-200.0f, 20.0f);
  EXPECT_LT(heldFace, normalFace - 40) << "held is darker";
  EXPECT_LT(disabledFace, normalFace - 120) << "disabled is washed out";
  Release({0.0f, 220.0f});
}

}  // namespace
