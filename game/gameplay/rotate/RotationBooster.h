// The rotate booster's rules: prices, buying, rotation mode, touches in rotation mode, and the
// bookkeeping after a placement. The tray controller owns one and redraws from its answers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/session/IWallet.h"
#include "game/gameplay/session/TrayModel.h"

// A slot whose block must be rebuilt as another type (rotations undone).
struct SlotRestore {
  // Tray slot.
  int Slot = 0;
  // The type the block becomes again.
  int Type = 0;
};

// What a press of the rotate button did.
enum class RotatePressKind {
  // No booster and too few coins: save the game, then an offer or the shop's coin tab.
  NoBoosterNoCoins,
  // A booster was bought (or taken free); rotation mode starts with the next press.
  BoughtBooster,
  // Rotation mode started.
  StartedRotation,
  // Rotation mode ended by a second press; rotations were undone.
  EndedRotation,
};

// The answer to a press of the rotate button.
struct RotatePress {
  // What happened.
  RotatePressKind Kind = RotatePressKind::NoBoosterNoCoins;
  // BoughtBooster: the price paid (0 for the free first booster).
  int Price = 0;
  // StartedRotation: show the rotation guide (first rotation mode only).
  bool ShowGuide = false;
  // StartedRotation: slots whose marker shows (those holding a block).
  std::array<bool, TrayModel::SlotCount> Markers{};
  // EndedRotation: blocks to rebuild as their original types.
  std::vector<SlotRestore> Restores;
};

// What the tray does with a pointer move in rotation mode.
enum class RotateMove {
  // Still within the hold time: nothing.
  Ignore,
  // The hold time has passed: pick the block up, then drag it.
  BeginAndDrag,
  // Keep dragging.
  Drag,
};

// What the tray does with a pointer release in rotation mode.
enum class RotateRelease {
  // A tap: rotate the block.
  RotateTap,
  // The block was picked up: pass the release on (place or put back).
  EndDrag,
};

// After a placement: was a booster used, and which blocks turn back.
struct RotationCompletion {
  // A rotated block was placed and one booster was used.
  bool UsedBooster = false;
  // Blocks to rebuild as their original types.
  std::vector<SlotRestore> Restores;
};

// The rotation rules of the tray. Stored settings: "did_use_rotate", "current_rotation_count",
// "is_showed_rotation_guide".
class RotationBooster {
 public:
  // Price of the first booster bought with coins in a game.
  static constexpr int BaseCost = 50;
  // Each purchase in a game raises the price by this percentage (rounded down).
  static constexpr int CostRisePercent = 5;
  // A press held this long in rotation mode picks the block up instead of rotating it.
  static constexpr float HoldToDragSeconds = 0.2f;
  // Stored flag: the player has obtained a booster through the button at least once.
  static constexpr std::string_view KeyDidUseRotate = "did_use_rotate";
  // Stored count of boosters bought with coins in the current game.
  static constexpr std::string_view KeyCurrentRotationCount = "current_rotation_count";
  // Stored mark: the rotation guide was shown.
  static constexpr std::string_view KeyShowedRotationGuide = "is_showed_rotation_guide";
  // Price label of the free booster.
  static constexpr std::string_view FreeText = "FREE";

  // Rules spending from and adding to the given wallet (which outlives them).
  explicit RotationBooster(IWallet& wallet) : _wallet(wallet) {}

  // Sends "did_use_rotate" to the backend once it exists (empty: nothing is sent).
  std::function<void(bool)> SendDidUseRotate;

  // The price: 0 until the first booster was taken; otherwise with useCached the stored price,
  // without it 50 raised by 5 % (rounded down) once per booster bought in this game.
  int getRotationCost(bool useCached);
  // A new game: count 0 (stored), price 50.
  void ResetUsedRotationCount();
  // One more booster bought: count + 1 (stored and flushed), price raised by 5 %.
  void increaseUsedRotationCount();
  // Every game start: rotation mode off; a restored game takes its purchase count back, a new one
  // starts at 0.
  void initRotation(bool hasSavedGame);

  // A press of the rotate button: in rotation mode it ends the mode (undoing rotations); otherwise
  // it buys a booster, starts rotation mode, or reports that an offer or the shop is due.
  RotatePress OnButtonPressed(TrayModel& tray);
  // Starts rotation mode, buys a booster or reports the offer path (ignored in rotation mode: the
  // answer is then StartedRotation with nothing to do).
  RotatePress activeRotation(const TrayModel& tray);
  // Ends rotation mode and rebuilds every block that is still in the tray as its original type.
  std::vector<SlotRestore> deactiveRotationAndResetBlocks(TrayModel& tray);
  // Ends rotation mode without touching the blocks.
  void deactiveRotation() { _isUsingRotation = false; }
  // Records the type and slot of the block just placed (before the tray refill).
  void PutBlockSuccess(int type, int slot);
  // After a placement: uses a booster when the placed block had been rotated, then ends rotation
  // mode and turns the other blocks back. Outside rotation mode it only ends the mode.
  RotationCompletion CompleteRotationIfAny(TrayModel& tray);

  // Rotation mode: a press on a block. Returns whether it is passed on at once (outside rotation mode).
  bool OnPointerDown(double now);
  // Rotation mode: a pointer move at time now.
  RotateMove OnPointerMove(double now);
  // Rotation mode: the pointer was released.
  RotateRelease OnPointerUp() const {
    return _hasRaisedBeginDrag ? RotateRelease::EndDrag : RotateRelease::RotateTap;
  }
  // A tap in rotation mode: the slot's block takes the next type of its cycle (0, 17 and 18 stay).
  // Returns the new type, or -1 when the slot holds no block.
  int RotateTapped(TrayModel& tray, int slot);

  // Rotation mode is on.
  bool IsUsingRotation() const { return _isUsingRotation; }
  // The type each slot held when rotation mode started (-1 for an empty slot).
  const std::array<int, TrayModel::SlotCount>& OriginalTypes() const { return _orgBlockTypesBeforeRotate; }
  // Boosters bought with coins in this game.
  int CurrentUsedRotationCount() const { return _currentUsedRotationCount; }
  // The price last computed.
  int CurrentRotationCost() const { return _currentRotationCost; }
  // Slot of the block placed since the last press (-1 when none).
  int LastBlockDragIndex() const { return _lastBlockDragIndex; }

  // The price label: "FREE" for 0, else the digits.
  static std::string CostText(int cost);
  // Price read back from a label ("FREE" and anything unreadable are 0).
  static int CostFromText(std::string_view text);
  // Width of the price background: 130, plus 40 for every character beyond three.
  static float CostBackgroundWidth(std::string_view text);
  // The button counts as disabled: no booster and a price at least the player's coins.
  static bool IsButtonDisabled(int rotateCount, int price, int coins) {
    return rotateCount <= 0 && price >= coins;
  }

 private:
  // Forgets the last placement (every press does).
  void forgetLastPlacement();

  // The wallet spent from.
  IWallet& _wallet;
  // Rotation mode is on.
  bool _isUsingRotation = false;
  // Types when rotation mode started, -1 for empty slots.
  std::array<int, TrayModel::SlotCount> _orgBlockTypesBeforeRotate{-1, -1, -1};
  // Type of the block placed since the last press (-1 when none).
  int _lastBlockDragType = -1;
  // Slot of the block placed since the last press (-1 when none).
  int _lastBlockDragIndex = -1;
  // The current press has picked its block up.
  bool _hasRaisedBeginDrag = false;
  // Time of the current press.
  double _startClickTime = 0;
  // Boosters bought with coins in this game.
  int _currentUsedRotationCount = 0;
  // The current price.
  int _currentRotationCost = BaseCost;
};
