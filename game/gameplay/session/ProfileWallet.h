// The player profile seen as the game screen's wallet.
#pragma once

#include "game/app/profile/ProfileService.h"
#include "game/gameplay/session/IWallet.h"

// Forwards every wallet operation to the profile, which saves and publishes COIN_CHANGE itself.
class ProfileWallet : public IWallet {
 public:
  // A wallet over the given profile (which outlives it).
  explicit ProfileWallet(Profile::ProfileService& profile) : _profile(profile) {}

  int32_t Coin() const override { return _profile.Coin(); }
  void AddCoin(int32_t coins) override { _profile.AddCoin(coins); }
  void CosumeCoin(int32_t coins) override { _profile.CosumeCoin(coins); }
  int32_t RotateCount() const override { return _profile.RotateCount(); }
  void AddRotateCount(int32_t amount) override { _profile.AddRotateCount(amount); }
  void UseRotateCount() override { _profile.UseRotateCount(); }

 private:
  // The profile behind the wallet.
  Profile::ProfileService& _profile;
};
