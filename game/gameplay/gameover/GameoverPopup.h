// The game-over screen "Gameover": score, best, rank, praise word, coins and the way on.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/gameover/HurrayWords.h"
#include "game/gameplay/gameover/PopupData.h"

namespace Scenes::Popups {

// The game-over screen's controller.
class GameoverPopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "Gameover";
  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  void OnHidden() override;
  void OnFocus(bool isFocus) override;
  // The back key does nothing here.
  void OnKeyBack() override {}
  // Runs OnReplay (offers that end in a new game call this).
  void CallReplay();

  // Set by the game screen when shown.
  std::function<void()> OnReplay;
  std::function<void()> OnReviewEnabled;
  std::function<void()> OnReviewDisabled;

  // Built by the scene's builder.
  engine::Label* Score = nullptr;
  engine::Label* BestScore = nullptr;
  engine::Label* BreakHighScore = nullptr;
  engine::Label* ClearedBlocks = nullptr;
  engine::Label* EarnedCoins = nullptr;
  engine::Label* EarnedStars = nullptr;
  engine::Label* Rank = nullptr;
  engine::Label* HurrayText = nullptr;
  engine::Label* PlayerName = nullptr;
  engine::Node* PanelNormal = nullptr;
  engine::Node* PanelBreakHighscore = nullptr;
  engine::Node* _coinPanel = nullptr;
  engine::Node* _starPanel = nullptr;
  engine::Node* _tagClassic = nullptr;
  engine::Node* _tagTnm = nullptr;
  engine::Node* _objectNeedDisableWhenReviews = nullptr;
  engine::Node* OnBoarding = nullptr;
  engine::Node* Popup = nullptr;
  engine::Button* Replay = nullptr;
  engine::Button* Share = nullptr;
  engine::Button* Leaderboard = nullptr;
  engine::Button* HomeBt = nullptr;
  engine::Node* Review = nullptr;
  engine::Node* Toast = nullptr;

  // Review hold: the final board shows while held.
  void SetReviewHeld(bool held);

 private:
  // Shows a short toast text.
  void showToast(const std::string& text);
  // Polls the rank while it is unknown.
  engine::Routine pollRank();

  std::shared_ptr<GameOverData> _data;
  HurrayWords _words;
  bool _connected = false;
  bool _needUpdateRank = false;
  bool _shown = false;
};

// Registers the scene "Gameover".
void RegisterGameoverScene();

}  // namespace Scenes::Popups
