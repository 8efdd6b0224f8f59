// The home screen: the hub from which the player starts a game, opens the shop, the leaderboards,
// the settings, the profile and the support pages.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/app/bus/Subscriber.h"
#include "game/app/scenes/Controller.h"
#include "game/screens/home/HomeLook.h"
#include "game/screens/home/HomeRules.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
}  // namespace engine

namespace Util {
class RemoteConfigManager;
}  // namespace Util

namespace Scenes {

// What the screens that open the home screen pass.
class HomeData : public ZZ::Data {
 public:
  using ZZ::Data::Data;
  bool NeedShowLeaderboard = false;  // open the tournament leaderboard at once
  bool HasShowAds = false;           // an interstitial was shown on the way here
};

// Controller of the scene "Home". Subscribes to coin and theme changes while shown.
class Home : public ZZ::Controller, public ZMBus::Subscriber {
 public:
  static constexpr const char* kSceneName = "Home";
  // Local-storage key: the next game is a tournament game.
  static constexpr const char* kTournamentModeKey = "pf_is_tournament_mode";
  // The toast of the first back press.
  static constexpr const char* kExitToast = "Press back again to exit.";
  // The tracking name of this screen for taps.
  static constexpr const char* kTrackingScreen = "Homescreen";
  // The tournament button's own colour (themes colour the other four), deep enough for white text.
  static constexpr engine::Color kTournamentColor{0.78f, 0.23f, 0.2f, 1.0f};

  std::string SceneName() const override { return kSceneName; }
  // Adds the "home" section to the state dump (the scene stack and what the screen shows).
  void Awake() override;
  void OnDestroy() override;
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  void OnHidden() override;
  void OnFocus(bool isFocus) override;
  void OnKeyBack() override;
  void OnEvent(const ZMBus::Event& event) override;
  // Adds the physics step to the countdown timer; refreshes the countdown each second.
  void FixedUpdate() override;

  // The actions of the buttons (public so that tests and scripts reach them without a pointer).
  void OnPlay();
  void OnShop();
  void OnLeaderboard();
  void OnFeedback();
  void OnSetting();
  void OnTournament();
  void OnStarterPack();
  void OnProfile();
  void OnBundleHelperTest(const std::string& packageId);
  void OnLogo();
  // The debug panel's buttons.
  void OnCloseDebugPanel();
  void OnSandBox();
  void OnProduction();

  // The rules of the tournament (none are built yet: the tournament counts as ended).
  HomeRules::TournamentClock TournamentRules;

  // --- screen objects (set by the scene) ---
  engine::Label* CoinText = nullptr;
  engine::Label* BestScoreText = nullptr;
  engine::Label* PlayerName = nullptr;
  engine::Label* CountdownForTournamentTxt = nullptr;
  engine::Button* PlayBtn = nullptr;
  engine::Button* ShopBtn = nullptr;
  engine::Button* LeaderboardBtn = nullptr;
  engine::Button* FeedbackBtn = nullptr;
  engine::Button* SettingBtn = nullptr;
  engine::Button* LogoBtn = nullptr;
  engine::Button* NameChangeBtn = nullptr;
  engine::Button* AvatarChangeBtn = nullptr;
  engine::Button* TournamentBtn = nullptr;
  engine::Button* StarterPackBtn = nullptr;
  engine::Button* BundleHelperTestB = nullptr;
  engine::Button* BundleHelperTestC = nullptr;
  engine::UiImage* Bg = nullptr;
  engine::UiImage* BgFull = nullptr;
  engine::UiImage* BgColor = nullptr;
  engine::UiImage* BgOverlay = nullptr;
  engine::UiImage* BestScoreIcon = nullptr;
  engine::UiImage* Logo = nullptr;
  engine::UiImage* PlayIcon = nullptr;
  engine::Label* PlayCaption = nullptr;  // "PLAY" (centred when the theme's face has no icon)
  engine::UiImage* CoinIcon = nullptr;
  engine::UiImage* _imgTnm = nullptr;
  engine::UiImage* PlayerAvatar = nullptr;
  engine::UiImage* SettingIcon = nullptr;  // the gear on the settings button (coloured with the texts)
  std::vector<engine::UiImage*> ButtonIcons;  // icons of the feedback, shop and leaderboard buttons
  engine::Label* LogoText = nullptr;          // the name under the logo (coloured like the logo)
  std::vector<engine::UiImage*> Chips;        // the soft backdrops of the coin, name and gear chips
  std::vector<engine::Label*> Captions;       // the captions under the small buttons
  std::string DefaultHomeLogo, DefaultPlayButton, DefaultButton;
  std::string DefaultTournamentIcon;  // the tournament button's own picture
  std::vector<std::string> _spriteForStarterPacks;
  engine::Node* DebugPanel = nullptr;
  engine::Label* DebugMessage = nullptr;
  engine::Button* CloseDebugPanelBtn = nullptr;
  engine::Button* SandBoxBtn = nullptr;
  engine::Button* ProductionBtn = nullptr;

  // --- state, for tests and the state dump ---
  bool IsNeedShowToastExit() const;
  int32_t LogoTapCount() const { return _logoTaps.Count(); }
  bool IsWaitingForOpenShop() const { return _waitingForOpenShop; }
  bool HasStartTimer() const { return _hasStartTimer; }
  // The theme id and colour mode the view was last drawn for.
  const std::string& ShownThemeId() const { return _shownThemeId; }
  bool ShownNight() const { return _shownNight; }

 private:
  void connectButtons();
  void disconnectButtons();
  void updateCoin();
  void updateBestScore();
  void updateView();
  // The look of the current theme and colour mode (the neutral look without a catalogue).
  HomeLook currentLook() const;
  void updateBackground(const HomeLook& look);
  // The tournament button's picture: the Christmas currency for a Christmas tournament.
  void updateTournamentImage(const Util::RemoteConfigManager& remote);
  // The picture of the background layer on show ("" for the plain colour), for the state dump.
  std::string shownBackground() const;
  void updateNameAndAvatar();
  void updateCountdown();
  void openLeaderboard(bool isOpenTnm);
  void openShop(int tabIndex);
  void openSpecialOffer();
  void showDebugPanel();
  void switchAttribution(bool sandbox);
  void startClassicGame();
  engine::Routine freeCoinsOffer();
  engine::Routine specialOfferAfterAds();
  // Redraws the coins and the view once the catalogue has loaded (a run started on this screen
  // brings the services up while it is already shown).
  engine::Routine redrawWhenCatalogueLoads();

  std::shared_ptr<HomeData> _data;
  HomeRules::ExitConfirmation _exit;  // _isNeedShowToastExit and its 2 s wait
  HomeRules::LogoTapCounter _logoTaps;  // _lastTimeTouchLogo, _currentTouchLogoCount
  float _timer = 0.0f;
  bool _hasStartTimer = false;
  bool _waitingForOpenShop = false;
  bool _subscribed = false;
  std::string _shownThemeId;  // the theme and mode the view was last drawn for (state dump, tests)
  bool _shownNight = false;
  bool _viewFromCatalogue = false;  // the view was drawn from the loaded catalogue
};

// Registers the builder of the scene "Home".
void RegisterHomeScene();

}  // namespace Scenes
