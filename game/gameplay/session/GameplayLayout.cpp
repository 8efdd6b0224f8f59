// The layout of the game screen: top bar, score, board, tray and rotate button, effects, banners.
#include <nlohmann/json.hpp>

#include "engine/host/DumpRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/app/scenes/ScreenScene.h"
#include "game/gameplay/gameover/Clear5LinesPopup.h"
#include "game/gameplay/gameover/GameoverPopup.h"
#include "game/gameplay/gameover/OMC.h"
#include "game/gameplay/gameover/PausePopup.h"
#include "game/gameplay/rotate/ButtonRotate.h"
#include "game/gameplay/rotate/RotateOnboarding.h"
#include "game/gameplay/rotate/RotatePopups.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/session/Gameplay.h"
#include "game/gameplay/views/BestScoreEffect.h"
#include "game/gameplay/views/BlockCellComponent.h"
#include "game/gameplay/views/ComboEffectController.h"
#include "game/gameplay/views/NoMoreMove.h"
#include "game/gameplay/views/NodePool.h"
#include "game/gameplay/views/ScoreController.h"
#include "game/gameplay/views/TileController.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes {

namespace {

// Where the board's centre sits in the content (canvas units above the centre).
constexpr float BoardY = 58;
// The tray row: its height and the centre of its slots.
constexpr float TrayY = -700;
// Slot centres along the tray (the rotate button takes the right end).
constexpr std::array<float, 3> SlotX = {-372, -82, 208};
// The slots are 290 units apart, so a fourth would sit at 498; the rotate button is placed nearer,
// 210 units right of the last slot.
constexpr float RotateX = 418;

// Owns the pools of the scene so they live exactly as long as it.
class GameplayPools : public engine::Component {
 public:
  std::unique_ptr<NodePool> Cells;
  // Declared after Cells and therefore destroyed before it. The block builder keeps a raw pointer
  // to the cell pool, so the order of these two members matters.
  std::unique_ptr<NodePool> Blocks;
};

// The one game screen that is loaded, for the dump.
Gameplay* g_current = nullptr;

// Keeps g_current on the loaded screen.
class GameplayDumpHook : public engine::Component {
 public:
  explicit GameplayDumpHook(Gameplay* gameplay) : _gameplay(gameplay) {}
  // The hook registers the screen on waking rather than in its constructor, so the dump sees it
  // only once the scene comes alive.
  void Awake() override { g_current = _gameplay; }
  void OnDestroy() override {
    // The pointer is cleared only if it still names this screen. If a second screen woke before
    // the first was destroyed, the newer one stays available to the dump.
    if (g_current == _gameplay) g_current = nullptr;
  }

 private:
  Gameplay* _gameplay;
};

// A round top-bar button with an icon; returns the button and reports its image.
engine::Button* roundButton(engine::Node* parent, const std::string& name, const std::string& icon,
                            engine::Vec2 position, std::vector<engine::UiImage*>& images) {
  engine::Node* node = UiBuild::Child(parent, name, {112, 112}, position);
  auto* bg = node->AddComponent<engine::UiImage>("sprites/gameplay/round_button.svg");
  // Only the round background is collected, not the icon, so whatever is applied to ButtonImages
  // leaves the icon as it is.
  images.push_back(bg);
  auto* button = node->AddComponent<engine::Button>();
  UiBuild::Image(node, "Icon", icon, {64, 64});
  return button;
}

// The red dot that marks a button not yet tried.
engine::Node* badge(engine::Node* button) {
  // A radius of 15 on a 30-unit square makes a circle. Centred at 40, 40 it spans 25 to 55 on each
  // axis, just inside the 56-unit half width of a round button.
  engine::UiImage* dot =
      UiBuild::Image(button, "Badge", "", {30, 30}, {40, 40}, engine::Color::FromHex("FF4D5E"), 15);
  return dot->GetNode();
}

// The bar hangs from the root's top edge, not from Content, so it follows the screen height and is
// unaffected by any scale put on Content.
void buildTopBar(engine::Node* root, Gameplay::Links& ui) {
  engine::Node* bar = root->CreateChild("TopBar");
  bar->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  bar->SetSize({1080, 160});
  bar->SetAnchoredPosition({0, -100});
  ui.TopBar = bar;
  ui.PauseBt = roundButton(bar, "PauseBt", "sprites/gameplay/pause.svg", {-455, 0}, ui.ButtonImages);

  engine::Node* coinPanel = UiBuild::Child(bar, "CoinPanel", {270, 86}, {-220, 0});
  ui._coinPanel = coinPanel;
  ui._coinPanelBg = coinPanel->AddComponent<engine::UiImage>();
  // Half of the panel's height of 86, which gives fully rounded ends.
  ui._coinPanelBg->SetCornerRadius(43);
  // The panel is only a backdrop, so it must not catch touches; the plus button inside it has its
  // own image and button.
  ui._coinPanelBg->SetRaycastTarget(false);
  ui.CoinIcon = UiBuild::Image(coinPanel, "CoinIcon", "sprites/gameplay/coin.svg", {72, 72}, {-100, 0});
  ui.Coin = UiBuild::Text(coinPanel, "Coin", "0", 48, {150, 80}, {-4, 0});
  engine::Node* plus = UiBuild::Child(coinPanel, "ShopCoinBt", {64, 64}, {104, 0});
  auto* plusBg = plus->AddComponent<engine::UiImage>("sprites/gameplay/plus.svg");
  ui.ButtonImages.push_back(plusBg);
  ui.ShopCoinBt = plus->AddComponent<engine::Button>();
  ui.LightLabels.push_back(ui.Coin);

  engine::Node* starPanel = UiBuild::Child(bar, "StarPanel", {230, 86}, {20, 0});
  ui._starPanel = starPanel;
  UiBuild::Image(starPanel, "Bg", "", {230, 86}, {0, 0}, engine::Color{0, 0, 0, 0.22f}, 43);
  UiBuild::Image(starPanel, "StarIcon", "sprites/gameplay/star.svg", {70, 70}, {-75, 0});
  ui.Stars = UiBuild::Text(starPanel, "Stars", "0", 48, {130, 80}, {25, 0});
  ui.LightLabels.push_back(ui.Stars);
  // Starts hidden, so it stays out of sight until the panels for the current mode are chosen.
  starPanel->SetActive(false);

  ui.ShopBt = roundButton(bar, "ShopBt", "sprites/gameplay/shop.svg", {325, 0}, ui.ButtonImages);
  ui.BadgingShopBt = badge(ui.ShopBt->GetNode());

  // Built by hand rather than with roundButton because it needs a Toggle in place of a Button;
  // size, background and icon size match the other round buttons.
  engine::Node* toggleNode = UiBuild::Child(bar, "SwitchTopRightBt", {112, 112}, {455, 0});
  ui.ButtonImages.push_back(toggleNode->AddComponent<engine::UiImage>("sprites/gameplay/round_button.svg"));
  ui.SwitchTopRightBt = toggleNode->AddComponent<engine::Toggle>();
  ui.SwitchIcon = UiBuild::Image(toggleNode, "Icon", "sprites/gameplay/sun.svg", {64, 64});
  ui.BadgingSwitchDNBt = badge(toggleNode);
}

void buildScore(engine::Node* content, Gameplay::Links& ui) {
  engine::Node* scorePanel = UiBuild::Child(content, "ScorePanel", {1080, 260}, {0, 680});
  ui._scorePanel = scorePanel;
  // Takes exactly the rectangle of the crown panel created next, and comes first so that it lies
  // behind the crown and the best score. It starts hidden.
  ui.BestScoreBackdrop = UiBuild::Image(scorePanel, "BestScoreBackdrop", "", {400, 70}, {0, 80});
  ui.BestScoreBackdrop->GetNode()->SetActive(false);
  engine::Node* crown = UiBuild::Child(scorePanel, "CrownPanel", {400, 70}, {0, 80});
  ui._crownPanel = crown;
  UiBuild::Image(crown, "Crown", "sprites/gameplay/crown.svg", {64, 52}, {-60, 2});
  engine::Label* best = UiBuild::Text(crown, "BestScoreText", "0", 50, {160, 70}, {50, 0});
  engine::Label* score = UiBuild::Text(scorePanel, "ScoreText", "0", 132, {800, 150}, {0, -40});
  auto* controller = scorePanel->AddComponent<ScoreController>();
  controller->ScoreText = score;
  controller->BestScoreText = best;
  ui.Score = controller;
}

void buildTray(engine::Node* content, Gameplay::Links& ui) {
  engine::Node* tray = UiBuild::Child(content, "Tray", {1040, 320}, {0, TrayY});
  auto* backdrop = tray->AddComponent<engine::UiImage>();
  backdrop->SetCornerRadius(48);
  backdrop->SetRaycastTarget(false);
  ui.Tray = tray->AddComponent<DragableBlockController>();
  // The slots are zero-size anchor points. The tray is centred at x 0, so a slot's x in the tray
  // is also its x in Content; buildGameplay relies on this when it hands SlotX to the rotate
  // button.
  for (size_t i = 0; i < 3; ++i) UiBuild::Child(tray, "Slot" + std::to_string(i), {0, 0}, {SlotX[i], 0});
}

// Builds the node tree and fills the controller's links as it goes. Creation order counts twice:
// later siblings lie above earlier ones, and several steps use links set by earlier steps.
void buildGameplay(engine::Scene& scene) {
  Gameplay* controller = ZZ::CreateScreen<Gameplay>(scene);
  engine::Node* root = controller->GetNode();
  root->AddComponent<GameplayDumpHook>(controller);
  Gameplay::Links& ui = controller->UI;
  auto* pools = root->AddComponent<GameplayPools>();

  auto stretchImage = [root](const std::string& name) {
    engine::Node* node = root->CreateChild(name);
    node->StretchToParent();
    auto* image = node->AddComponent<engine::UiImage>();
    // These layers cover the whole screen, so as touch targets they could take input meant for
    // other nodes.
    image->SetRaycastTarget(false);
    return image;
  };
  // The three layers are created from back to front, and before Content, so the game is drawn over
  // them.
  engine::UiImage* background = stretchImage("Background");
  engine::UiImage* overlay = stretchImage("BackgroundOverlay");
  engine::UiImage* full = stretchImage("BackgroundFull");
  ui.ScreenBackground = background;

  engine::Node* content = UiBuild::Child(root, "Content", {1080, 1920});
  ui.Content = content;
  engine::Node* holder = UiBuild::Child(root, "PoolHolder", {0, 0});
  // Nodes kept under an inactive holder are not shown, whatever their own active state is.
  holder->SetActive(false);

  // The frame is 1010 wide around a 970 board with the same centre, which leaves a 20-unit rim on
  // each side. It is created first so the board lies on top.
  engine::UiImage* frame =
      UiBuild::Image(content, "BoardFrame", "sprites/boards/board_panel.svg", {1010, 1010}, {0, BoardY});
  engine::Node* boardNode = UiBuild::Child(content, "Board", {970, 970}, {0, BoardY});
  ui.Tiles = boardNode->AddComponent<TileController>();
  ui.Tiles->Background = background;
  ui.Tiles->BackgroundOverlay = overlay;
  ui.Tiles->BackgroundFull = full;
  ui.Tiles->CustomBoard = frame;

  pools->Cells = std::make_unique<NodePool>(holder, BlockCellComponent::Create);
  NodePool* cellPool = pools->Cells.get();
  // Blocks are made of cells from the cell pool, so that pool must exist first. The lambda copies
  // the raw pointer, so replacing pools->Cells later would leave it dangling.
  pools->Blocks = std::make_unique<NodePool>(
      holder, [cellPool](engine::Node* parent) { return BlockComponent::Create(parent, cellPool); });
  ui.CellPool = pools->Cells.get();
  ui.BlockPool = pools->Blocks.get();

  buildScore(content, ui);
  // Can be linked only after buildScore, which creates the backdrop.
  ui.Tiles->BestScoreBackdrop = ui.BestScoreBackdrop;
  buildTray(content, ui);
  engine::Node* rotateParent = UiBuild::Child(content, "RotateRoot", {0, 0}, {RotateX, TrayY});
  // The marker root sits at Content's centre, so the slot positions passed below, given in
  // Content's coordinates, can be used under it without an offset.
  engine::Node* markers = UiBuild::Child(content, "RotateMarkers", {0, 0});
  ui.Rotate = ButtonRotate::Create(rotateParent, markers,
                                   {engine::Vec2{SlotX[0], TrayY}, {SlotX[1], TrayY}, {SlotX[2], TrayY}});

  engine::Node* effects = UiBuild::Child(content, "Effects", {0, 0}, {0, BoardY});
  ui.Effects = effects->AddComponent<ComboEffectController>();
  ui.Banner = NoMoreMove::Create(UiBuild::Child(content, "BannerRoot", {0, 0}, {0, BoardY}));
  // At 330 the banners sit 272 units above the board's centre at 58, still over the upper part of
  // the board, whose top edge is at 543.
  engine::Node* banners = UiBuild::Child(content, "BestBanners", {0, 0}, {0, 330});
  ui.BestScoreEffect = BestScoreEffect::Create(banners, "BestScoreEffect", "NEW HIGH SCORE!");
  ui.ATBestScoreEffect = BestScoreEffect::Create(banners, "ATBestScoreEffect", "NEW ALL-TIME BEST!");

  buildTopBar(root, ui);
  // corShowOMC hides these for its picture. The tray and rotate button must already exist here,
  // and the board is left out because it is the subject of the picture.
  ui._disableForScreenshots = {ui.TopBar, ui.Tray->GetNode(), rotateParent};

  // Dragged blocks fly above everything else of the screen.
  ui.DragZone = UiBuild::Child(content, "DragZone", {0, 0});
  // Created last on the root, after the top bar and Content, so it lies above both. It needs the
  // rotate button's node, which therefore has to be built earlier.
  ui.Onboarding = RotateOnboarding::Create(root, ui.Rotate->GetNode());
}

}  // namespace

void RegisterGameplayScene() {
  engine::SceneSystem::Register(Gameplay::kSceneName, buildGameplay);
  // The lambda reads g_current at the time of each dump, so it can be registered before any screen
  // is loaded; with none loaded it yields JSON null.
  engine::DumpRegistry::Register(
      "gameplay", [] { return g_current != nullptr ? g_current->DumpState() : nlohmann::json(); });
  // The popups are registered along with the screen because the game opens them by scene name, as
  // corShowOMC and showGameOver do.
  Popups::RegisterOMCScene();
  Popups::RegisterGameoverScene();
  Popups::RegisterPauseScene();
  Popups::RegisterClear5LinesScene();
  Popups::RegisterRotatePopups();
}

}  // namespace Scenes
