// What the application host asks the game before and around a full-screen advert.
#pragma once

namespace Selkan::GameOps {

// Installed on the host by the entrance screen; the game's remote settings object implements it.
class IFullscreenAdDelegate {
 public:
  virtual ~IFullscreenAdDelegate() = default;
  // Whether video adverts play without sound.
  virtual bool ShouldMuteVideoAd() = 0;
  // Told when a full-screen advert takes or gives back the player's input.
  virtual void FullscreenAdSetAppInputActive(bool active) = 0;
};

}  // namespace Selkan::GameOps
