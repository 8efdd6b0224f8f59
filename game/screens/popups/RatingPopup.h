// The rating request: five stars; five send the player to the store page, fewer to the support
// screen.
#pragma once

#include "engine/core/Routine.h"
#include "game/app/scenes/Controller.h"

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class Node;
}  // namespace engine

namespace Scenes::Popups {

// What the opener may pass: a height for the popup (the game-over screen lifts it above its own).
class RatingPopupData : public ZZ::Data {
 public:
  using ZZ::Data::Data;
  bool UpdatePopupY = false;  // move the popup to NewPopupY
  float NewPopupY = 0.0f;     // local height of the popup's root
};

// Controller of the scene "Rating", opened as a view.
class RatingPopup : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "Rating";
  // Seconds before the thank-you panel replaces the stars, and how long it stays.
  static constexpr float kThankDelay = 0.5f;
  static constexpr float kThankSeconds = 1.0f;
  // Seconds of a panel's scale-and-fade.
  static constexpr float kPanelFade = 0.2f;

  std::string SceneName() const override { return kSceneName; }
  // Keeps the data, clears the first-time flag, shows the empty stars on the rating panel.
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  // Shows the rating panel whole and connects the close button and the stars.
  void OnShown() override;
  // Disconnects every handler.
  void OnHidden() override;
  // The back key cancels like the close button.
  void OnKeyBack() override { CancelRate(); }

  // A star was tapped: starLevel 1 to 5 (its position).
  void OnUserRateGame(int32_t starLevel);
  // The close button: closes once, however often it is tapped.
  void CancelRate();

  // The address of the application's own page in the device's store.
  static std::string StorePageUrl();

  engine::Button* CloseBtn = nullptr;
  engine::Node* PopUpRoot = nullptr;
  engine::Node* Rating = nullptr;
  engine::Node* RateOnStore = nullptr;
  std::array<engine::Node*, 5> ListActiveStars{};
  std::array<engine::Button*, 5> StarButtons{};  // the star buttons of the scene, in order

  int32_t RateValue() const { return _rateValue; }
  bool IsClosing() const { return _isClosing; }

 private:
  engine::Routine rateOnStore();
  void hidePanel(engine::Node* panel, std::function<void()> then);
  void showPanel(engine::Node* panel);

  int32_t _rateValue = 0;
  bool _isClosing = false;
  std::shared_ptr<RatingPopupData> _data;
};

// Registers the builder of the scene "Rating".
void RegisterRatingScene();

}  // namespace Scenes::Popups
