// The notice after five single-line clears in a row: lines of the other direction count too.
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/Controller.h"
#include "game/gameplay/gameover/PopupData.h"

namespace Scenes::Popups {

// The controller of "Clear5Lines".
class Clear5Lines : public ZZ::Controller {
 public:
  static constexpr const char* kSceneName = "Clear5Lines";
  // Stored flag: the notice was shown once.
  static constexpr const char* KeyDidShow = "did_show_popup_5_line";
  std::string SceneName() const override { return kSceneName; }
  void OnActive(std::shared_ptr<ZZ::Data> data) override;
  void OnShown() override;

  engine::Label* Message = nullptr;
  engine::Button* CloseBtn = nullptr;
  engine::Node* _xmasDecor = nullptr;

 private:
  bool _connected = false;
};

// Registers the scene "Clear5Lines".
void RegisterClear5LinesScene();

}  // namespace Scenes::Popups
