// The look of the scene "Home": the player and the wallet on top, the logo and the best score in
// the middle, the big play button with the tournament under it, and the shop, leaderboards and
// help along the bottom.
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "game/app/scenes/ControllerSupporter.h"
#include "game/screens/home/Home.h"
#include "game/screens/popups/PopupKit.h"

namespace Scenes {
namespace {

using namespace UI::Kit;

// A full-screen image layer of the background.
engine::UiImage* backgroundLayer(engine::Node& root, const char* name) {
  engine::Node* node = root.CreateChild(name);
  node->StretchToParent();
  auto* image = node->AddComponent<engine::UiImage>();
  // The layer fills the screen behind the controls, so it stays out of raycasts and leaves taps to
  // them.
  image->SetRaycastTarget(false);
  return image;
}

// A node anchored to a point of its parent (0..1 both ways).
engine::Node* anchored(engine::Node& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position = {0.0f, 0.0f}) {
  engine::Node* node = parent.CreateChild(name);
  // Both anchors are the same point, so the node keeps its own size instead of stretching with the
  // parent, and the position is an offset from that point. The top bar, anchored at {0.5, 1},
  // therefore needs a negative y to come down into the screen.
  node->SetAnchors(anchor, anchor);
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  return node;
}

// A tappable soft chip (no chunky edge): the name, the gear.
engine::Button* chipButton(Home& home, engine::Node& parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
  engine::Node* node = parent.CreateChild(name);
  node->SetSize(size);
  node->SetAnchoredPosition(position);
  auto* chip = node->AddComponent<engine::UiImage>();
  // Half the height gives fully round ends: 48 for the 96 high name chip, and 60 for the 120 by
  // 120 gear chip, which becomes a circle.
  chip->SetCornerRadius(size.y * 0.5f);
  // Chips gathers the chip images so that they can be handled together. The call order in
  // buildTopBar fixes its order: name, wallet, gear.
  home.Chips.push_back(chip);
  auto* button = node->AddComponent<engine::Button>();
  button->SetTargetGraphic(chip);
  return button;
}

// Lays the bar out by hand from x offsets and widths. Taking the offsets as centres, the avatar
// spans -515 to -365, the name -355 to -25, the wallet 60 to 340 and the gear 380 to 500. Only 10
// units separate the avatar from the name, so widening either one means moving its neighbours.
void buildTopBar(Home& home, engine::Node& safe) {
  engine::Node* bar = anchored(safe, "TopBar", {0.5f, 1.0f}, {1080.0f, 200.0f}, {0.0f, -130.0f});

  // The avatar in a white ring.
  engine::Button* avatar = MakeButton(*bar, "AvatarChangeBtn", engine::Color::White(), {-440.0f, 0.0f},
                                      {150.0f, 150.0f}, 75.0f);
  home.AvatarChangeBtn = avatar;
  // The 130 wide picture on the 150 wide button leaves a ring 10 units wide.
  home.PlayerAvatar = MakeIcon(*avatar->GetNode(), "PlayerAvatar", Sprite("avatar01"), {0.0f, 0.0f}, {130.0f, 130.0f});

  home.NameChangeBtn = chipButton(home, *bar, "NameChangeBtn", {-190.0f, 0.0f}, {330.0f, 96.0f});
  // The label is narrower than its chip and shifted left, which keeps the right end for the
  // pencil. Its starting text equals the default name in HomeCloudCache.
  home.PlayerName = MakeLabel(*home.NameChangeBtn->GetNode(), "PlayerName", "Player100", 44.0f, Palette::Ink,
                              {-20.0f, 0.0f}, {250.0f, 90.0f}, engine::FontId::Body);
  home.PlayerName->SetAlignment(engine::TextAnchor::MiddleLeft);
  MakeIcon(*home.NameChangeBtn->GetNode(), "Pencil", Sprite("icon_pencil"), {125.0f, 0.0f}, {44.0f, 44.0f},
           Palette::Amber);

  // The wallet.
  engine::Node* coins = bar->CreateChild("CoinChip");
  coins->SetSize({280.0f, 96.0f});
  coins->SetAnchoredPosition({200.0f, 0.0f});
  auto* chip = coins->AddComponent<engine::UiImage>();
  chip->SetCornerRadius(48.0f);
  // The wallet chip has no button, so it is taken out of raycasts, unlike the chips made by
  // chipButton.
  chip->SetRaycastTarget(false);
  home.Chips.push_back(chip);
  home.CoinIcon = MakeIcon(*coins, "CoinIcon", Sprite("coin"), {-100.0f, 0.0f}, {88.0f, 88.0f});
  home.CoinText = MakeLabel(*coins, "CoinText", "0", 54.0f, Palette::Ink, {30.0f, 2.0f}, {190.0f, 90.0f});
  home.CoinText->SetAlignment(engine::TextAnchor::MiddleLeft);

  home.SettingBtn = chipButton(home, *bar, "SettingBtn", {440.0f, 0.0f}, {120.0f, 120.0f});
  home.SettingIcon = MakeIcon(*home.SettingBtn->GetNode(), "Gear", Sprite("icon_gear"), {0.0f, 0.0f}, {76.0f, 76.0f});
}

void buildCentre(Home& home, engine::Node& safe) {
  engine::Node* centre = anchored(safe, "Centre", {0.5f, 0.5f}, {1080.0f, 1200.0f}, {0.0f, 40.0f});

  engine::Node* logo = centre->CreateChild("LogoBtn");
  logo->SetSize({760.0f, 430.0f});
  logo->SetAnchoredPosition({0.0f, 390.0f});
  // This transparent image gives the logo button a 760 by 430 area that takes in both the picture
  // and the word below it, without drawing anything itself.
  auto* hit = logo->AddComponent<engine::UiImage>();
  hit->SetColor(engine::Color::Clear());
  home.LogoBtn = logo->AddComponent<engine::Button>();
  // Taps on the logo show no pressed effect.
  home.LogoBtn->SetTransition(engine::Transition::None);
  // The sprite name is kept on Home as well as given to the icon, because a HomeLook with an empty
  // sprite means the screen's default.
  home.DefaultHomeLogo = Sprite("home_logo");
  home.Logo = MakeIcon(*logo, "Logo", home.DefaultHomeLogo, {0.0f, 75.0f}, {250.0f, 250.0f});
  home.LogoText = MakeLabel(*logo, "LogoText", "MOSARO", 150.0f, Palette::Ink, {0.0f, -130.0f}, {760.0f, 170.0f});

  engine::Node* best = centre->CreateChild("BestScore");
  best->SetSize({600.0f, 200.0f});
  best->SetAnchoredPosition({0.0f, 60.0f});
  home.BestScoreIcon = MakeIcon(*best, "BestScoreIcon", Sprite("crown"), {0.0f, 62.0f}, {76.0f, 76.0f});
  home.BestScoreText = MakeLabel(*best, "BestScoreText", "0", 96.0f, Palette::Ink, {0.0f, -30.0f}, {600.0f, 120.0f});

  home.DefaultPlayButton = "";
  home.DefaultButton = "";
  home.PlayBtn = MakeButton(*centre, "PlayBtn", Palette::Mint, {0.0f, -170.0f}, {720.0f, 230.0f}, 115.0f);
  home.PlayIcon = MakeIcon(*home.PlayBtn->GetNode(), "PlayIcon", Sprite("icon_play"), {-180.0f, 0.0f}, {110.0f, 110.0f});
  home.PlayCaption = MakeLabel(*home.PlayBtn->GetNode(), "Caption", "PLAY", 108.0f, engine::Color::White(),
                               {40.0f, 4.0f}, {400.0f, 200.0f});

  // The button's lower edge is at -420 - 75 = -495 and the countdown's upper edge at -545 + 30 =
  // -515, a gap of 20. The countdown hangs on the centre node, not on the button, so moving the
  // button does not move the text.
  home.TournamentBtn =
      MakeButton(*centre, "TournamentBtn", Home::kTournamentColor, {0.0f, -420.0f}, {720.0f, 150.0f}, 75.0f);
  home.DefaultTournamentIcon = Sprite("trophy");
  home._imgTnm = MakeIcon(*home.TournamentBtn->GetNode(), "TournamentIcon", home.DefaultTournamentIcon, {-270.0f, 0.0f},
                          {96.0f, 96.0f});
  // The caption colour is worked out from the button colour, so a change of kTournamentColor
  // carries over to the text.
  MakeLabel(*home.TournamentBtn->GetNode(), "Caption", "TOURNAMENT", 60.0f, ReadableOn(Home::kTournamentColor),
            {40.0f, 2.0f}, {520.0f, 140.0f});
  home.CountdownForTournamentTxt =
      MakeLabel(*centre, "CountdownForTournamentTxt", "", 38.0f, Palette::Muted, {0.0f, -545.0f}, {720.0f, 60.0f},
                engine::FontId::Body);
  // The countdown goes in first because buildCentre runs before buildBottomRow, which appends the
  // shop, ranks and help captions after it.
  home.Captions.push_back(home.CountdownForTournamentTxt);

  // The starter pack waits at the right of the best score when it is on offer.
  home.StarterPackBtn =
      MakeButton(*centre, "StarterPackBtn", engine::Color::FromHex("F7C948"), {420.0f, 60.0f}, {150.0f, 150.0f}, 48.0f);
  MakeIcon(*home.StarterPackBtn->GetNode(), "Gift", Sprite("gift"), {0.0f, 0.0f}, {100.0f, 100.0f});
  home._spriteForStarterPacks = {"", ""};
}

void buildBottomRow(Home& home, engine::Node& safe) {
  engine::Node* row = anchored(safe, "BottomRow", {0.5f, 0.0f}, {1080.0f, 320.0f}, {0.0f, 230.0f});
  struct Small {
    const char* name;
    const char* icon;
    const char* caption;
    // Address of the Home member that receives the finished button, so one table row both
    // describes a button and connects it. Home must already exist when the table is filled.
    engine::Button** button;
    float x;
  };
  // The row order also sets the order of ButtonIcons: shop, leaderboard, help.
  const Small smalls[] = {
      {"ShopBtn", "icon_shop", "Shop", &home.ShopBtn, -300.0f},
      {"LeaderboardBtn", "icon_leaderboard", "Ranks", &home.LeaderboardBtn, 0.0f},
      {"FeedbackBtn", "icon_help", "Help", &home.FeedbackBtn, 300.0f},
  };
  for (const Small& s : smalls) {
    engine::Button* button = MakeButton(*row, s.name, Palette::Sky, {s.x, 40.0f}, {210.0f, 200.0f}, 60.0f);
    *s.button = button;
    home.ButtonIcons.push_back(MakeIcon(*button->GetNode(), "Icon", Sprite(s.icon), {0.0f, 10.0f}, {120.0f, 120.0f}));
    // The caption is a child of the row rather than of the button, and shares only its x. The
    // button ends at 40 - 100 = -60 and the caption starts at -115 + 30 = -85, so the two stay 25
    // apart. Its node name is built from the button's, as in "ShopBtnCaption".
    home.Captions.push_back(
        MakeLabel(*row, std::string(s.name) + "Caption", s.caption, 40.0f, Palette::Ink, {s.x, -115.0f}, {240.0f, 60.0f}));
  }
  // Tester buttons for the helper bundles (shown by a remote switch only).
  home.BundleHelperTestB = MakeTextButton(*row, "BundleHelperTestB", "Bundle B", Palette::Off, {-390.0f, 260.0f},
                                          {220.0f, 80.0f});
  home.BundleHelperTestC = MakeTextButton(*row, "BundleHelperTestC", "Bundle C", Palette::Off, {-150.0f, 260.0f},
                                          {220.0f, 80.0f});
}

// The panel hangs on the root instead of the safe-area node, so its dimming covers the full
// screen, edges included.
void buildDebugPanel(Home& home, engine::Node& root) {
  engine::Node* panel = root.CreateChild("DebugPanel");
  panel->StretchToParent();
  auto* dim = panel->AddComponent<engine::UiImage>();
  dim->SetColor(engine::Color::FromHex("080B18").WithAlpha(0.7f));
  engine::Node* card = AddCard(*panel, "TESTER", {880.0f, 760.0f}, "DebugCard");
  home.DebugMessage = MakeLabel(*card, "DebugMessage", "", 44.0f, Palette::Text, {0.0f, 170.0f}, {780.0f, 120.0f},
                                engine::FontId::Body);
  home.SandBoxBtn = MakeTextButton(*card, "SandBoxBtn", "SandBox", Palette::Amber, {0.0f, 10.0f}, {600.0f, 130.0f},
                                   Palette::Ink);
  home.ProductionBtn = MakeTextButton(*card, "ProductionBtn", "Production", Palette::Sky, {0.0f, -150.0f},
                                      {600.0f, 130.0f});
  home.CloseDebugPanelBtn = MakeCloseButton(*card, "CloseDebugPanelBtn");
  // Dim layer and card both sit under this node, so showing or hiding it affects the whole panel.
  home.DebugPanel = panel;
}

}  // namespace

// Registers a builder that creates the node tree and stores the widgets in the Home component.
// Home is added before the build functions run because they write their pointers into it, and the
// supporter comes last, when those pointers are filled in.
void RegisterHomeScene() {
  engine::SceneSystem::Register(Home::kSceneName, [](engine::Scene& scene) {
    engine::Node* root = scene.CreateRoot(Home::kSceneName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* home = root->AddComponent<Home>();
    home->BgColor = backgroundLayer(*root, "BgColor");
    home->Bg = backgroundLayer(*root, "Bg");
    home->BgOverlay = backgroundLayer(*root, "BgOverlay");
    home->BgFull = backgroundLayer(*root, "BgFull");
    // The picture layers may be distorted to fill the screen, so no bars are left at the sides.
    // BgColor is left out of the list.
    for (engine::UiImage* layer : {home->Bg, home->BgOverlay, home->BgFull}) layer->SetPreserveAspect(false);
    // Controls go under this node so they keep clear of notches and rounded corners, while the
    // backgrounds stay on the root and reach the screen's edges.
    engine::Node* safe = root->CreateChild("Safe");
    safe->StretchToParent();
    safe->AddComponent<engine::SafeArea>();
    buildTopBar(*home, *safe);
    buildCentre(*home, *safe);
    buildBottomRow(*home, *safe);
    buildDebugPanel(*home, *root);
    root->AddComponent<ZZ::ControllerSupporter>(home, std::vector<engine::Canvas*>{canvas});
  });
}

}  // namespace Scenes
