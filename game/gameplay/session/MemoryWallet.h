// A wallet held in memory, for a game screen opened without the player profile (tools, tests).
#pragma once

#include "game/gameplay/session/IWallet.h"

// Coins and boosters as plain numbers, refusing what the profile refuses.
class MemoryWallet : public IWallet {
 public:
  int32_t Coin() const override { return _coins; }
  void AddCoin(int32_t coins) override { _coins += coins; }
  void CosumeCoin(int32_t coins) override {
    if (_coins >= coins) _coins -= coins;
  }
  int32_t RotateCount() const override { return _rotates; }
  void AddRotateCount(int32_t amount) override {
    if (amount > 0) _rotates += amount;
  }
  void UseRotateCount() override {
    if (_rotates > 0) --_rotates;
  }

 private:
  int32_t _coins = 100;
  int32_t _rotates = 0;
};
