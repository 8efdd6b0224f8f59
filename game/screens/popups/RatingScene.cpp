// The look of the scene "Rating": the stars panel and the thank-you panel on one card.
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/popups/PopupScene.h"
#include "game/screens/popups/RatingPopup.h"

namespace Scenes::Popups {
namespace {

using namespace UI::Kit;

// A panel filling the card below its ribbon, with its own opacity.
engine::Node* makePanel(engine::Node& card, const std::string& name) {
  // Both panels take their size from the card: at 760 high the panel is 620, and moved down by 50
  // it leaves 120 free at the top and 20 at the bottom.
  engine::Node* panel = card.CreateChild(name);
  panel->SetSize({card.Size().x, card.Size().y - 140.0f});
  panel->SetAnchoredPosition({0.0f, -50.0f});
  // One opacity for the whole panel lets it fade as a unit, with its labels and icons.
  panel->AddComponent<engine::CanvasGroup>();
  return panel;
}

void fill(RatingPopup& popup, CardParts& parts) {
  engine::Node& card = *parts.card;
  popup.PopUpRoot = &card;
  popup.CloseBtn = MakeCloseButton(card);

  engine::Node* rating = makePanel(card, "Rating");
  MakeLabel(*rating, "Question", "Enjoying Mosaro?", 64.0f, Palette::Text, {0.0f, 170.0f}, {800.0f, 100.0f});
  MakeLabel(*rating, "Hint", "Tap a star to rate your game", 40.0f, Palette::Muted, {0.0f, 90.0f}, {800.0f, 70.0f},
            engine::FontId::Body);
  MakePanel(*rating, "StarsTray", Palette::Inset, {0.0f, -90.0f}, {800.0f, 200.0f}, 50.0f);
  for (int i = 0; i < 5; ++i) {
    engine::Node* star = rating->CreateChild("Star" + std::to_string(i + 1));
    star->SetSize({136.0f, 136.0f});
    // Star centres lie at x = -300, -150, 0, 150 and 300; a width of 136 leaves 14 between
    // neighbours.
    star->SetAnchoredPosition({(i - 2) * 150.0f, -90.0f});
    auto* empty = star->AddComponent<engine::UiImage>(Sprite("star_empty"));
    empty->SetPreserveAspect(true);
    // Index i holds the star at position i + 1, the number OnUserRateGame expects, so the order of
    // this array matters.
    popup.StarButtons[i] = star->AddComponent<engine::Button>();
    popup.StarButtons[i]->SetTargetGraphic(empty);
    // The full star is a child of the same size lying over the empty one, so switching its node
    // fills or empties the star while the button keeps its graphic.
    popup.ListActiveStars[i] = MakeIcon(*star, "Active", Sprite("star_full"), {0.0f, 0.0f}, {136.0f, 136.0f})->GetNode();
  }
  engine::Label* low = MakeLabel(*rating, "NotReally", "Not really", 32.0f, Palette::Muted, {-200.0f, -225.0f},
                                 {400.0f, 50.0f}, engine::FontId::Body);
  // The two captions are 400 wide and centred at -200 and 200; aligned outwards, they begin and
  // end flush with the 800 wide tray.
  low->SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::Label* high = MakeLabel(*rating, "LoveIt", "Love it!", 32.0f, Palette::Muted, {200.0f, -225.0f},
                                  {400.0f, 50.0f}, engine::FontId::Body);
  high->SetAlignment(engine::TextAnchor::MiddleRight);
  popup.Rating = rating;

  // Takes the same place on the card as the stars panel. Neither is hidden here; which one shows
  // is left to the controller.
  engine::Node* store = makePanel(card, "RateOnStore");
  MakeIcon(*store, "Heart", Sprite("heart"), {0.0f, 70.0f}, {200.0f, 200.0f});
  MakeLabel(*store, "Thanks", "Thank you!", 72.0f, Palette::Text, {0.0f, -100.0f}, {800.0f, 110.0f});
  MakeLabel(*store, "Store", "A review on the store helps us a lot", 40.0f, Palette::Muted, {0.0f, -180.0f},
            {820.0f, 70.0f}, engine::FontId::Body);
  popup.RateOnStore = store;
}

}  // namespace

void RegisterRatingScene() {
  engine::SceneSystem::Register(RatingPopup::kSceneName, [](engine::Scene& scene) {
    UI::BuildPopupScene<RatingPopup>(scene, RatingPopup::kSceneName, "RATE US", {920.0f, 760.0f}, fill);
  });
}

}  // namespace Scenes::Popups
