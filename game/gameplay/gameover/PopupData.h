// The records the game screen hands to the continue, game-over, pause and five-lines popups.
#pragma once

#include <functional>

#include "game/app/scenes/Data.h"
#include "game/app/util/ScreenShotHelpers.h"
#include "game/gameplay/board/BoardModel.h"
#include "game/gameplay/gameover/OMCPicture.h"
#include "game/gameplay/views/BoardLook.h"

class IGameCloud;

namespace Scenes::Popups {

// The continue offer.
struct OMCData : public ZZ::Data {
  // 0 = pay with coins, 1 = watch an advert.
  int Type = 0;
  // Pay with coins.
  std::function<void()> OMCWithCoin;
  // Watch an advert.
  std::function<void()> OMCWithAds;
  // Refuse: the game ends.
  std::function<void()> OnCancel;
  // The screen captured with the board on it, scaled (empty when nothing was drawn: no renderer).
  CapturedTexture ScreenShotTex;
  // The square of the capture that holds the board (picture pixels).
  PicturePixels ScreenShotArea;
  // The board as it stands: the popup draws a miniature of it when there is no capture.
  BoardGrid ScreenShotBoard;
  // The theme to draw it in.
  BoardLook Look;
};

// The game-over screen.
struct GameOverData : public ZZ::Data {
  int Score = 0;
  bool IsBreakBestScore = false;
  int EarnedCoins = 0;
  int EarnedStars = 0;
  int ClearedBlocks = 0;
  // An interstitial was shown by the no-more-moves banner.
  bool HasShowAds = false;
  // Tournament game.
  bool IsTournamentMode = false;
  // The backend client's caches (best score, ranks).
  IGameCloud* Cloud = nullptr;
  // The theme to draw in.
  BoardLook Look;
};

// The pause menu.
struct PausePopupData : public ZZ::Data {
  // The score so far.
  int Score = 0;
  // The backend client's caches (best score).
  IGameCloud* Cloud = nullptr;
  // The theme to draw in.
  BoardLook Look;
};

// The five-single-lines notice.
struct Clear5LinesData : public ZZ::Data {
  // The streak was of columns.
  bool IsVertical = false;
  // The theme to draw in.
  BoardLook Look;
};

}  // namespace Scenes::Popups
