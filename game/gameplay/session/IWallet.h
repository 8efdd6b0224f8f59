// The part of the player's wallet that the game screen spends from and adds to.
#pragma once

#include <cstdint>

// Coins and rotate boosters as the game screen, the continue and the rotate booster use them. The
// player profile stands behind it in the game (ProfileWallet); tests use a plain counter.
class IWallet {
 public:
  virtual ~IWallet() = default;
  // Coins in the wallet.
  virtual int32_t Coin() const = 0;
  // Adds coins (bonus labels, rewards).
  virtual void AddCoin(int32_t coins) = 0;
  // Spends coins when the balance covers them; otherwise nothing happens.
  virtual void CosumeCoin(int32_t coins) = 0;
  // Rotate boosters owned.
  virtual int32_t RotateCount() const = 0;
  // Adds boosters (amounts of 0 or less are ignored).
  virtual void AddRotateCount(int32_t amount) = 0;
  // Uses one booster when there is one.
  virtual void UseRotateCount() = 0;
};
