// The "NO SPACE LEFT" banner that ends a game: fades in, widens, types its text, then reports.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The banner. Built by Create under the game screen's content.
class NoMoreMove : public engine::Component {
 public:
  // Narrowest and widest banner background.
  static constexpr float MinSize = 20;
  static constexpr float MaxSize = 550;
  // Every timing of the banner is this many times its base value.
  static constexpr float SpeedFactor = 2;

  // Builds the banner under parent.
  static NoMoreMove* Create(engine::Node* parent);

  // Plays a sound at a volume (set by the screen).
  std::function<void(const std::string&, float)> PlaySound;
  // Whether adverts may be shown to the player (set by the screen; empty: never).
  std::function<bool()> ShouldShowAds;
  // Shows an interstitial when one may be shown and is loaded; true when shown (empty: none is).
  std::function<bool()> TryShowInterstitial;

  // Alpha 0, narrowest width, no text, hidden.
  void Init() { OnReset(); }
  void OnReset();
  // Shows the banner after the delay; onCompleted runs when its text has settled.
  void Show(float delayShowInSeconds, std::function<void()> onCompleted, const std::string& audioId,
            bool isBreakHighscore);
  // An interstitial was shown during the banner.
  bool HasShowAds = false;
  // Whether the banner is showing.
  bool IsShowing() const { return GetNode()->ActiveSelf(); }

 private:
  // The advert check after the text is complete.
  void checkAndShowAd();

  engine::CanvasGroup* Panel = nullptr;
  engine::UiImage* Background = nullptr;
  engine::Label* Msg = nullptr;
};
