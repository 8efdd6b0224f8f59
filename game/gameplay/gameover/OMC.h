// The continue popup "OMC": the final board, and one continue for 50 coins or an advert.
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/gameover/PopupData.h"

namespace Scenes::Popups {

// The continue offer's controller.
class OMC : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "OMC";
  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;
  // The back key closes it (as the close button).
  void OnKeyBack() override { onClose(); }
  // After a rewarded advert closed without reward: the advert button waits for a new one.
  void Refresh();

  // Built by the scene's builder.
  engine::Button* CloseBtn = nullptr;
  engine::Button* PlayOnWithCoin = nullptr;
  engine::Button* PlayOnWithAds = nullptr;
  engine::Label* PriceCoinValue = nullptr;
  engine::Node* _screenshot = nullptr;
  engine::Node* _xmasDecor = nullptr;

 private:
  // The close button: cancel (or just close).
  void onClose();
  // Shows the board picture: the cut of the capture, or the miniature when there is none.
  void buildBoardPicture();
  // Shows the board's square of the capture; false when there is no capture or no renderer.
  bool showCapture();
  // Draws the final board from the model (no capture could be taken).
  void buildMiniature();

  std::shared_ptr<OMCData> _data;
  bool _connected = false;
};

// Registers the scene "OMC".
void RegisterOMCScene();

}  // namespace Scenes::Popups
