// The layout of the tutorial screen, its registration and its section of the state dump.
#include <nlohmann/json.hpp>

#include "engine/host/DumpRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/tutorial/Tutorial.h"
#include "game/gameplay/views/ComboEffectController.h"
#include "game/gameplay/views/TileController.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes {
namespace {

// Horizontal distance between the tutorial tray's slots (the tutorial has no rotate button beside them).
constexpr float kSlotPitch = 330;


using engine::Color;
using engine::Vec2;

// Where the board and the tray sit (canvas units from the centre).
constexpr Vec2 BoardCentre{0, 150};
// The 330-high tray reaches up to -620 + 165 = -455 and the 1010-high board panel down to 150 -
// 505 = -355, which leaves 100 units between them. Moving either centre changes that gap.
constexpr Vec2 TrayCentre{0, -620};
// The palette of the screen's own chrome.
const Color Backdrop = Color::FromHex("1E2444");
const Color BoardPanel = Color::FromHex("161B36");
const Color Accent = Color::FromHex("F2A93B");
const Color Ink = Color::FromHex("1B2038");

// A rounded button with a caption.
engine::Button* makeButton(engine::Node* parent, const std::string& name, const std::string& caption, Vec2 size,
                           Vec2 position, Color colour, float fontSize, engine::Label** label = nullptr) {
  engine::UiImage* image = UiBuild::Image(parent, name, "", size, position, colour, size.y / 2);
  // The picture is what receives the touch for the Button on the same node, so it has to be a
  // raycast target.
  image->SetRaycastTarget(true);
  auto* button = image->GetNode()->AddComponent<engine::Button>();
  engine::Label* text = UiBuild::Text(image->GetNode(), "Caption", caption, fontSize, size, {0, 0}, Ink);
  // Only callers that change the caption later ask for the label; the popup does, because its
  // button is built with an empty caption.
  if (label != nullptr) *label = text;
  return button;
}

// The popup card: icon, title, text, button and the two effects behind the icon.
void buildPopup(engine::Node* uiGroup, Tutorial::Links& links) {
  // Positions below are relative to the card, not to the screen. Icon, title, message and caption
  // start empty, since one card serves all popup steps.
  engine::UiImage* card = UiBuild::Image(uiGroup, "PopupCard", "", {900, 860}, {0, 40}, Color::White(), 64);
  card->SetRaycastTarget(true);
  links.PopupPanel = card->GetNode();
  UiBuild::Image(links.PopupPanel, "IconHalo", "", {330, 330}, {0, 230}, Color::FromHex("FFF3D6"), 165);
  // Both effects are created after the halo and before the icon: later siblings draw on top, so
  // the particles fly over the halo but behind the icon.
  auto* diamond = UiBuild::Child(links.PopupPanel, "DiamondEffect", {10, 10}, {0, 230})
                      ->AddComponent<engine::ParticleBurst>();
  diamond->SetColor(Color::FromHex("FFC933"));
  diamond->count = 36;
  diamond->gravity = {0, -900};
  auto* firework = UiBuild::Child(links.PopupPanel, "FireworkEffect", {10, 10}, {0, 240})
                       ->AddComponent<engine::ParticleBurst>();
  firework->SetColor(Color::FromHex("FF5C8A"));
  firework->count = 60;
  firework->minSpeed = 450;
  firework->maxSpeed = 900;
  firework->maxLifetime = 1.1f;
  firework->gravity = {0, -500};
  links.PopupEffects = {diamond, firework};
  links.PopupIcon = UiBuild::Image(links.PopupPanel, "Icon", "", {250, 250}, {0, 230});
  // Icons that are not square keep their proportions inside the 250 x 250 box.
  links.PopupIcon->SetPreserveAspect(true);
  links.PopupTitle = UiBuild::Text(links.PopupPanel, "Title", "", 84, {820, 110}, {0, 20}, Ink);
  links.PopupMessage = UiBuild::Text(links.PopupPanel, "Message", "", 50, {820, 220}, {0, -140},
                                     Color::FromHex("4A5275"), engine::FontId::Body);
  links.PopupButton = makeButton(links.PopupPanel, "PopupButton", "", {520, 140}, {0, -330}, Accent, 64,
                                 &links.PopupButtonCaption);
}

// Builds the node tree from back to front, because the order of creation is also the drawing
// order, and collects the pointers the controller needs in links. Everything except the backdrop
// and the pool hangs under UIGroup.
void buildTutorial(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot(Tutorial::kSceneName);
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* controller = root->AddComponent<Tutorial>();
  Tutorial::Links links;

  engine::Node* backdrop = root->CreateChild("Backdrop");
  backdrop->StretchToParent();
  backdrop->AddComponent<engine::UiImage>()->SetColor(Backdrop);
  links.PoolHolder = root->CreateChild("Pool");
  // Nodes parked under an inactive holder are not drawn, which is why a ghost taken from the pool
  // needs an active parent to wake up.
  links.PoolHolder->SetActive(false);

  links.UiGroup = root->CreateChild("UIGroup");
  links.UiGroup->StretchToParent();
  // Board, tray, markers and hand are all placed inside this fixed-size node, so they share one
  // coordinate space with its origin in the centre.
  links.Content = UiBuild::Child(links.UiGroup, "Content", {1080, 1920});

  engine::UiImage* panel = UiBuild::Image(links.Content, "BoardPanel", "", {1010, 1010}, BoardCentre, BoardPanel, 40);
  engine::Node* board = UiBuild::Child(links.Content, "Board", {970, 970}, BoardCentre);
  links.Board = board->AddComponent<TileController>();
  links.Board->Background = panel;

  engine::UiImage* trayBackdrop =
      UiBuild::Image(links.Content, "Tray", "", {1010, 330}, TrayCentre, Color::FromHex("262D52"), 48);
  links.TrayRoot = trayBackdrop->GetNode();
  // The slots land at x = -330, 0 and 330. At 300 wide they leave 30 units between neighbours and
  // reach out to 480, inside the tray's half width of 505.
  for (int slot = 0; slot < 3; ++slot)
    UiBuild::Child(links.TrayRoot, "Slot" + std::to_string(slot), {300, 300},
                   {static_cast<float>(slot - 1) * kSlotPitch, 0});
  links.Tray = links.TrayRoot->AddComponent<DragableBlockController>();

  // The markers are a fixed set, invisible until a step shows them. They come after the board and
  // tray, to draw above them, and before the hand, to stay below it.
  for (int i = 0; i < Tutorial::PulseMarkerCount; ++i)
    links.Markers[static_cast<size_t>(i)] = UiBuild::Image(links.Content, "PulseMarker", "", {92, 92}, {0, 0},
                                                           Color::White().WithAlpha(0), 18);
  links.Combo = UiBuild::Child(links.Content, "Effects", {10, 10}, BoardCentre)->AddComponent<ComboEffectController>();
  links.DragZone = UiBuild::Child(links.Content, "DragZone", {0, 0});
  // An empty node at Content's centre, so its local position can be set straight from the path's
  // coordinates.
  links.HandRoot = UiBuild::Child(links.Content, "HandRoot", {0, 0});
  // With the pivot set below, 0.3875 across and 0.97 up, moving HandRoot brings the fingertip and
  // not the picture's middle to a point.
  links.Hand = UiBuild::Image(links.HandRoot, "Hand", "data/tutorial/icons/hand.svg", {128, 160});
  // The fingertip is the node's position.
  links.Hand->GetNode()->SetPivot({62.0f / 160.0f, 1.0f - 6.0f / 200.0f});

  links.Hint = UiBuild::Text(links.UiGroup, "Hint", "", 60, {1000, 150}, {0, 750});
  // A hint longer than the screen is wide goes on to a second line instead of running off both edges.
  links.Hint->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
  links.Skip = makeButton(links.UiGroup, "Skip", "SKIP", {230, 96}, {395, 880}, Color::FromHex("3A4270"), 44);
  links.Skip->GetNode()->GetComponentInChildren<engine::Label>()->SetColor(Color::White());
  // Built last in UIGroup, so the card draws above the board, the tray and the hand.
  buildPopup(links.UiGroup, links);

  // Bind comes after every link has been filled in; a node created later would not be in the set
  // it receives.
  controller->Bind(links);
  root->AddComponent<ZZ::ControllerSupporter>(controller, std::vector<engine::Canvas*>{canvas});
}

}  // namespace

// The section "tutorial" of the state dump: where the board and the tray are and what the current
// step expects, so automation scripts can aim their drags and taps.
nlohmann::json TutorialDump(const Tutorial& tutorial) {
  // Stays a JSON null when there is no engine yet, so a reader has to check for that before
  // looking up keys.
  nlohmann::json out;
  const TutorialStepEngine* engine = tutorial.Engine();
  if (engine == nullptr) return out;
  out["board"] = engine->CurrentStep();
  out["step"] = engine->CurrentSubStep();
  out["completed"] = engine->IsCompleted();
  out["boards"] = engine->TutorialDatas().size();
  out["cells_on_board"] = engine->Board().CellCountOnBoard();
  out["pitch"] = 97;
  out["lift_base"] = TutorialStepEngine::DragLift;
  const Vec2 cell00 = tutorial.LandingCentre(0, {0, 0});
  out["cell00"] = {cell00.x, cell00.y};
  for (int slot = 0; slot < 3; ++slot) {
    const Vec2 at = tutorial.SlotCentre(slot);
    // push_back turns the missing entry into an array on the first pass, so "slots" needs no
    // set-up and lists the slots from 0 to 2.
    out["slots"].push_back({at.x, at.y});
  }
  // Between boards and after the end there is no current step, so the keys below are absent then;
  // popup steps add only "type".
  if (const TutorialStep* step = engine->CurrentTutorialStep()) {
    out["type"] = static_cast<int>(step->Type);
    if (step->IsGameplay()) {
      // Placing a block marks its slot empty but leaves Type alone, so this lookup still names the
      // right block just after the drop.
      const int type = engine->Tray()[static_cast<size_t>(step->BlockIndex)].Type;
      const Vec2 from = tutorial.SlotCentre(step->BlockIndex);
      // The dragged block floats above the finger, so the finger has to stop lower than the
      // landing centre. For a block height of 2 the lift is 2 x 46 + 145 = 237 units.
      const Vec2 to = Tutorial::FingerFor(type, tutorial.LandingCentre(type, step->Target));
      out["block_type"] = type;
      out["target"] = {step->Target.Row, step->Target.Column};
      out["finger_from"] = {from.x, from.y};
      out["finger_to"] = {to.x, to.y};
    }
  }
  return out;
}

void RegisterTutorialScene() {
  // buildTutorial is local to this source file, so this registration is the way to reach it; it
  // has to run before the scene is opened by name.
  engine::SceneSystem::Register(Tutorial::kSceneName, buildTutorial);
}

}  // namespace Scenes
