// The look of the scene "YesNo": one card per question, each with its icon, message and answers.
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/screens/popups/PopupAnimation.h"
#include "game/screens/popups/PopupKit.h"
#include "game/screens/popups/YesNoPopup.h"

namespace Scenes::Popups {
namespace {

using namespace UI::Kit;

// The words of one question.
struct Question {
  // Name of the card's node; the icon below is a sprite name, the rest is text shown to the
  // player.
  const char* name;
  const char* title;
  const char* icon;
  const char* message;
  const char* yes;
  const char* no;
};

// The order must follow the values of YesNoPopupType, because the popup uses the type as an index:
// BuyThemeConfirmation is 2 and so comes third. A new question needs a row here and an enum value
// at the same position.
constexpr Question kQuestions[] = {
    {"Restart", "RESTART", "icon_restart", "Start a new game?\nThe board you have now will be lost.", "Restart",
     "Keep playing"},
    {"RequestNotification", "REMINDERS", "icon_bell", "Shall we remind you when\nnew rewards are waiting?", "Allow",
     "Not now"},
    {"BuyThemeConfirmation", "NEW THEME", "icon_palette", "Do you want to buy this theme?", "Buy", "Cancel"},
};

constexpr engine::Vec2 kCardSize{900.0f, 820.0f};

// Adds one entry to every list of the popup, so the same index in YesNoPannels and LbMessages
// means the same question.
void addQuestion(YesNoPopup& popup, engine::Node& cards, const Question& q) {
  engine::Node* card = AddCard(cards, q.title, kCardSize, q.name);
  popup.YesNoPannels.push_back(card);
  popup.CloseButtons.push_back(MakeCloseButton(*card));
  // The card's top edge is at 410, so the snow reaches from 350 to 480 and sticks out 70 above it.
  engine::UiImage* snow = MakeIcon(*card, "XmasDecor", Sprite("xmas_snow"), {0.0f, 415.0f}, {900.0f, 130.0f});
  // Takes the place of the ribbon's edge in the child order, so the ribbon is drawn over the snow.
  // The card must have a child of that name.
  snow->GetNode()->SetSiblingIndex(card->Find("RibbonEdge")->SiblingIndex());
  popup._xmasDecors.push_back(snow->GetNode());
  MakePanel(*card, "IconDisc", Palette::Inset, {0.0f, 190.0f}, {190.0f, 190.0f}, 95.0f);
  MakeIcon(*card, "Icon", Sprite(q.icon), {0.0f, 190.0f}, {120.0f, 120.0f}, Palette::Amber);
  engine::Label* message =
      MakeLabel(*card, "Message", q.message, 46.0f, Palette::Text, {0.0f, -20.0f}, {800.0f, 170.0f}, engine::FontId::Body);
  popup.LbMessages.push_back(message);
  // Centred at -200 and 200 and 360 wide, the two answers leave 40 between them and 70 to each
  // side of the card.
  popup.NoButtons.push_back(MakeTextButton(*card, "NoBtn", q.no, Palette::Off, {-200.0f, -260.0f}, {360.0f, 140.0f}));
  popup.YesButtons.push_back(
      MakeTextButton(*card, "YesBtn", q.yes, Palette::Mint, {200.0f, -260.0f}, {360.0f, 140.0f}));
}

}  // namespace

void RegisterYesNoScene() {
  engine::SceneSystem::Register(YesNoPopup::kSceneName, [](engine::Scene& scene) {
    engine::Node* root = scene.CreateRoot(YesNoPopup::kSceneName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* popup = root->AddComponent<YesNoPopup>();
    engine::CanvasGroup* group = nullptr;
    // Also fills in group, which the animation below needs, so it has to come first.
    engine::Node* content = MakeBackdrop(*root, &group);
    engine::Node* cards = content->CreateChild("PopupPanel");
    cards->SetSize(kCardSize);
    for (const Question& q : kQuestions) addQuestion(*popup, *cards, q);
    // Until an opener names a question, the first one is the face of the popup.
    for (size_t i = 1; i < popup->YesNoPannels.size(); ++i) popup->YesNoPannels[i]->SetActive(false);
    // The animation works on the common parent of the cards, so it is the same whichever question
    // is showing.
    auto* animation = root->AddComponent<UI::PopupAnimation>(cards, group);
    animation->target = popup;
    popup->Animation = animation;
    root->AddComponent<ZZ::ControllerSupporter>(popup, std::vector<engine::Canvas*>{canvas});
  });
}

}  // namespace Scenes::Popups
