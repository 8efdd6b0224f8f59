/*
 * Runs the rotate booster: its rising price, its purchase, rotation mode and the telling of a tap
 * from a drag. A press without a booster buys one, a press with one starts rotation mode and
 * records the tray's types, and a press during the mode puts those types back. After a placement,
 * PutBlockSuccess has to run before CompleteRotationIfAny, which uses up a booster if the placed
 * block had been turned. The use count is stored in the preferences, so the price survives a
 * restart of a saved game.
 */
#include "game/gameplay/rotate/RotationBooster.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/PlayerPrefs.h"
#include "game/app/storage/XPlayerPrefs.h"
#include "game/gameplay/blocks/BlockHelper.h"

namespace {
// Integer division drops the fraction: a rise of 10 percent would take 105 to 115, not 115.5.
int raisedCost(int cost) {
  return cost + cost * RotationBooster::CostRisePercent / 100;
}
}  // namespace

// The price is 0 until the did-use flag is set, whatever the cache holds. The uncached path
// replays the rises one by one, so its rounding matches that of increaseUsedRotationCount.
int RotationBooster::getRotationCost(bool useCached) {
  if (!XPlayerPrefs::GetBool(KeyDidUseRotate)) return 0;
  if (useCached) return _currentRotationCost;
  int cost = BaseCost;
  for (int i = 0; i < _currentUsedRotationCount; ++i) cost = raisedCost(cost);
  _currentRotationCost = cost;
  return cost;
}

void RotationBooster::ResetUsedRotationCount() {
  _currentUsedRotationCount = 0;
  engine::PlayerPrefs::SetInt(KeyCurrentRotationCount, 0);
  _currentRotationCost = BaseCost;
}

// Raises the cached price by one step instead of replaying them all, so the cache must already
// match the old count.
void RotationBooster::increaseUsedRotationCount() {
  ++_currentUsedRotationCount;
  engine::PlayerPrefs::SetInt(KeyCurrentRotationCount, _currentUsedRotationCount);
  engine::PlayerPrefs::Save();
  _currentRotationCost = raisedCost(_currentRotationCost);
}

void RotationBooster::initRotation(bool hasSavedGame) {
  _isUsingRotation = false;
  if (!hasSavedGame) {
    ResetUsedRotationCount();
    return;
  }
  // A count of a damaged store must not make the price loop run away or go negative.
  _currentUsedRotationCount = std::clamp(engine::PlayerPrefs::GetInt(KeyCurrentRotationCount, 0), 0, 1000);
  // A count above 0 means a booster was paid for, so the flag is put back; otherwise
  // getRotationCost would answer 0.
  if (_currentUsedRotationCount > 0 && !XPlayerPrefs::GetBool(KeyDidUseRotate)) {
    XPlayerPrefs::SetBool(KeyDidUseRotate, true);
    if (SendDidUseRotate) SendDidUseRotate(true);
  }
  // Called to refill the cached price; the result is not needed.
  getRotationCost(false);
}

RotatePress RotationBooster::OnButtonPressed(TrayModel& tray) {
  if (_isUsingRotation) {
    RotatePress press;
    press.Kind = RotatePressKind::EndedRotation;
    press.Restores = deactiveRotationAndResetBlocks(tray);
    return press;
  }
  return activeRotation(tray);
}

RotatePress RotationBooster::activeRotation(const TrayModel& tray) {
  RotatePress press;
  if (_isUsingRotation) {
    press.Kind = RotatePressKind::StartedRotation;
    return press;
  }
  const int price = getRotationCost(true);
  // A price of 0 passes this test even with an empty wallet.
  if (_wallet.RotateCount() <= 0 && _wallet.Coin() < price) {
    press.Kind = RotatePressKind::NoBoosterNoCoins;
    return press;
  }
  if (_wallet.RotateCount() <= 0) {
    _wallet.CosumeCoin(price);
    // A free booster leaves the count at 0, so the next one costs BaseCost and the one after that
    // the first raised price.
    if (price > 0)
      increaseUsedRotationCount();
    else
      ResetUsedRotationCount();
    if (!engine::PlayerPrefs::HasKey(KeyDidUseRotate)) {
      XPlayerPrefs::SetBool(KeyDidUseRotate, true);
      if (SendDidUseRotate) SendDidUseRotate(true);
      engine::PlayerPrefs::Save();
    }
    // Buying does not enter rotation mode; that takes another press, which finds the count above
    // 0.
    _wallet.AddRotateCount(1);
    press.Kind = RotatePressKind::BoughtBooster;
    press.Price = price;
    return press;
  }
  _isUsingRotation = true;
  press.Kind = RotatePressKind::StartedRotation;
  for (int slot = 0; slot < TrayModel::SlotCount; ++slot) {
    const bool has = tray.HasBlock(slot);
    // -1 marks a slot that was empty at the start, which the restore then skips.
    _orgBlockTypesBeforeRotate[static_cast<size_t>(slot)] = has ? tray.TypeAt(slot) : -1;
    press.Markers[static_cast<size_t>(slot)] = has;
  }
  if (engine::PlayerPrefs::GetInt(KeyShowedRotationGuide, 0) == 0) {
    engine::PlayerPrefs::SetInt(KeyShowedRotationGuide, 1);
    press.ShowGuide = true;
  }
  return press;
}

// Slots emptied since the start stay empty. The returned list names just the slots whose type
// really changed, so a block turned full circle is not in it.
std::vector<SlotRestore> RotationBooster::deactiveRotationAndResetBlocks(TrayModel& tray) {
  std::vector<SlotRestore> restores;
  if (_isUsingRotation) {
    for (int slot = 0; slot < TrayModel::SlotCount; ++slot) {
      const int original = _orgBlockTypesBeforeRotate[static_cast<size_t>(slot)];
      if (original == -1 || !tray.HasBlock(slot)) continue;
      if (tray.TypeAt(slot) != original) restores.push_back({slot, original});
      tray.SetType(slot, original);
    }
  }
  deactiveRotation();
  return restores;
}

void RotationBooster::PutBlockSuccess(int type, int slot) {
  _lastBlockDragType = type;
  _lastBlockDragIndex = slot;
}

// Compares the placed type with the one recorded for its slot: a block that began as type 5 and
// was placed as type 5 costs nothing, even if it was turned in between. The blocks still in the
// tray go back to their recorded types either way.
RotationCompletion RotationBooster::CompleteRotationIfAny(TrayModel& tray) {
  RotationCompletion completion;
  if (_isUsingRotation) {
    const int slot = _lastBlockDragIndex;
    if (_wallet.RotateCount() > 0 && slot >= 0 && slot < TrayModel::SlotCount &&
        _orgBlockTypesBeforeRotate[static_cast<size_t>(slot)] != _lastBlockDragType) {
      _wallet.UseRotateCount();
      completion.UsedBooster = true;
    }
    completion.Restores = deactiveRotationAndResetBlocks(tray);
  } else {
    deactiveRotation();
  }
  return completion;
}

void RotationBooster::forgetLastPlacement() {
  _lastBlockDragType = -1;
  _lastBlockDragIndex = -1;
}

// Clears the last placement first, so that an older one cannot be charged when this press ends. In
// rotation mode it also restarts the hold timer that OnPointerMove measures against.
bool RotationBooster::OnPointerDown(double now) {
  forgetLastPlacement();
  if (!_isUsingRotation) return true;
  _hasRaisedBeginDrag = false;
  _startClickTime = now;
  return false;
}

RotateMove RotationBooster::OnPointerMove(double now) {
  // A microsecond of slack so that a hold of exactly the hold time counts on a float clock.
  if (now - _startClickTime < static_cast<double>(HoldToDragSeconds) - 1e-6) return RotateMove::Ignore;
  // The first move after the hold time starts the drag; later moves of the same press just
  // continue it.
  if (!_hasRaisedBeginDrag) {
    _hasRaisedBeginDrag = true;
    return RotateMove::BeginAndDrag;
  }
  return RotateMove::Drag;
}

// Turns the block without touching the wallet, since the charge waits for a placement. An empty
// slot gives -1.
int RotationBooster::RotateTapped(TrayModel& tray, int slot) {
  if (!tray.HasBlock(slot)) return -1;
  tray.SetType(slot, BlockHelper::RotateBlock(tray.TypeAt(slot)));
  return tray.TypeAt(slot);
}

std::string RotationBooster::CostText(int cost) {
  return cost == 0 ? std::string(FreeText) : std::to_string(cost);
}

// The whole text must be digits, with an optional minus: "120" gives 120, while the free text or
// "12a" gives 0. That makes it the inverse of CostText.
int RotationBooster::CostFromText(std::string_view text) {
  int value = 0;
  const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

float RotationBooster::CostBackgroundWidth(std::string_view text) {
  // The cast to int comes before the subtraction because an unsigned size would wrap: "75" gives
  // -1, which the clamp turns into 0 and a width of 130.
  const int extra = static_cast<int>(text.size()) - 3;
  return 130.0f + 40.0f * static_cast<float>(std::max(0, extra));
}
