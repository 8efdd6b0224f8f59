// The rewards of a placement on screen: combo pictures that grow with the line count, bonus labels
// that credit coins when they end, and the board-cleared picture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/gameplay/views/BoardLook.h"
#include "game/gameplay/views/NodePool.h"

// Shows the effects under its node (the effects parent, at the board's centre).
class ComboEffectController : public engine::Component {
 public:
  // One built-in combo entry: its word and the badge behind it.
  struct Complimentary {
    std::string Name;
    std::vector<std::string> Sprites;
  };

  // Sets the pools up under the node.
  void Setup();
  // The theme of the moment.
  void SetLook(const BoardLook& look) { _look = look; }
  // Tournament games show stars and credit nothing.
  void SetTournamentMode(bool tournament) { _isTournamentMode = tournament; }
  // Adds coins to the wallet when a bonus label ends (set by the screen).
  std::function<void(int)> AddCoin;
  // Where won coins fly to: the coin counter's centre in canvas units (empty: they do not fly).
  std::function<engine::Vec2()> CoinTarget;
  // Plays a sound at a volume (set by the screen; empty: silent).
  std::function<void(const char*, float)> PlaySound;

  // The effect of one placement worth totalPoint line points with combo lines, shown at position
  // (the block's place, effects space); the bonus label follows unless isTutorial.
  void ShowComboEffect(int totalPoint, int combo, engine::Vec2 position, int additionDiamond,
                       bool isTutorial);
  // The board-cleared picture, and its bonus label when diamondExtract is positive.
  void ShowClearBoardEffect(int diamondExtract);
  // Number of effects on screen (pictures and labels).
  int RunningEffects() const { return _running; }
  // Clears every effect at once (a new game); labels still running credit their coins first.
  void StopAll();

  // The built-in entries, by lines removed (0 to 6).
  static const std::vector<Complimentary>& _complimentaries();

 private:
  // Shows a bonus label (count, combo index) at position after delay.
  void showDiamond(int count, int combo, engine::Vec2 position, float delay);
  // A few coins fly from a point (canvas units) to the coin counter.
  void flyCoins(engine::Vec2 from, int count);
  // Plays a rising picture of the given entry.
  void showPicture(const std::string& word, const std::vector<std::string>& sprites, int combo,
                   engine::Vec2 at);

  BoardLook _look;
  bool _isTournamentMode = false;
  std::unique_ptr<NodePool> _picturePool;
  std::unique_ptr<NodePool> _diamondPool;
  engine::Node* _holder = nullptr;
  int _running = 0;
  // Coins of labels still running, credited when they end or when the effects stop.
  std::vector<std::pair<engine::Node*, int>> _pendingCoins;
};
