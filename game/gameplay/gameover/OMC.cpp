/*
 * Offers a way to continue a finished game: a card with a picture of the final board and a button
 * that costs coins or an advert. The scene's builder creates the nodes and fills the controller's
 * pointers, OnActive then takes the data, picks the button and rebuilds the picture, and OnShown
 * connects the clicks once. The picture is cut from the screen capture when that works and is
 * drawn cell by cell otherwise. What a click leads to is decided by the callbacks in the data.
 */
#include "game/gameplay/gameover/OMC.h"

#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawSystem.h"
#include "engine/ui/Image.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/ScreenScene.h"
#include "game/gameplay/gameover/ContinueRules.h"
#include "game/gameplay/gameover/OMCPicture.h"
#include "game/gameplay/gameover/PopupPop.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes::Popups {

namespace {
// Side of the board picture and of one of its cells.
constexpr float PictureSide = OMCPicture::Side;
constexpr float PictureCell = PictureSide / 10.0f;
}  // namespace

void OMC::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  // Data of another type, or none at all, makes the cast null. The default record then keeps _data
  // valid for the reads below, and its Type 0 selects the coin button.
  _data = std::dynamic_pointer_cast<OMCData>(data);
  if (!_data) _data = std::make_shared<OMCData>();
  buildBoardPicture();
  const bool withCoins = _data->Type == 0;
  // Both buttons sit at the same spot on the card, so exactly one of them is active.
  PlayOnWithCoin->GetNode()->SetActive(withCoins);
  PlayOnWithAds->GetNode()->SetActive(!withCoins);
  PriceCoinValue->SetText(std::to_string(ContinueRules::Price));
  _xmasDecor->SetActive(_data->Look.IsXmas());
}

// The old picture has to go first, or a second activation would stack a new one on top of it.
void OMC::buildBoardPicture() {
  while (_screenshot->ChildCount() > 0) _screenshot->Child(0)->Detach();
  if (!showCapture()) buildMiniature();
}

bool OMC::showCapture() {
  engine::Renderer* renderer = engine::DrawSystem::CurrentRenderer();
  const CapturedTexture& capture = _data->ScreenShotTex;
  if (renderer == nullptr || capture.Empty()) return false;
  const engine::Sprite sprite =
      renderer->Sprites().FromImage(OMCPicture::Cut(capture, _data->ScreenShotArea));
  // Nothing has been added to _screenshot at this point, so the caller can still draw the
  // miniature into it.
  if (!sprite.IsValid()) return false;
  // The cut is about the shown size already (the capture was scaled for it); any difference
  // stretches smoothly rather than changing the popup's layout.
  engine::Node* picture = UiBuild::Child(_screenshot, "Picture", {PictureSide, PictureSide}, {0, 0});
  picture->AddComponent<engine::UiImage>()->SetDirectSprite(sprite);
  return true;
}

void OMC::buildMiniature() {
  // Without a capture (no renderer drew the board) the final board is drawn from the model instead.
  UiBuild::Image(_screenshot, "Frame", "sprites/boards/board_panel.svg", {PictureSide + 22, PictureSide + 22},
                 {0, 0}, _data->Look.BackgroundColor());
  const BoardLook& look = _data->Look;
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) {
      // Cell centres are spread around the middle of the node. With 514 / 10 = 51.4 units per
      // cell, column 0 lies at x = -231.3 and column 9 at 231.3; row 0 gets y = 231.3, which puts
      // it at the top.
      const engine::Vec2 at{(static_cast<float>(col) - 4.5f) * PictureCell,
                            (4.5f - static_cast<float>(row)) * PictureCell};
      // A row or column the board does not have counts as empty (-1), so the full 10 by 10 grid is
      // drawn even from an empty board.
      const int type = row < static_cast<int>(_data->ScreenShotBoard.size()) &&
                               col < static_cast<int>(_data->ScreenShotBoard[static_cast<size_t>(row)].size())
                           ? _data->ScreenShotBoard[static_cast<size_t>(row)][static_cast<size_t>(col)]
                           : -1;
      if (type < 0) {
        UiBuild::Image(_screenshot, "Tile", look.TileSprite(), {PictureCell - 3, PictureCell - 3}, at,
                       look.GridColor());
      } else {
        UiBuild::Image(_screenshot, "Cell", BoardLook::DefaultCellSprite, {PictureCell - 3, PictureCell - 3},
                       at, look.BlockColor(type));
      }
    }
  }
}

void OMC::OnShown() {
  ZZ::Controller::OnShown();
  // A second showing must not add the listeners again, or one click would run its callback twice.
  if (_connected) return;
  _connected = true;
  CloseBtn->onClick.AddListener([this] { onClose(); });
  PlayOnWithCoin->onClick.AddListener([this] {
    // _data is read at the time of the click, so listeners added once also serve the record of a
    // later OnActive.
    if (_data && _data->OMCWithCoin) _data->OMCWithCoin();
  });
  PlayOnWithAds->onClick.AddListener([this] {
    if (_data && _data->OMCWithAds) _data->OMCWithAds();
  });
}

// With an OnCancel callback, closing the popup is left to that callback; only without one does the
// popup close itself.
void OMC::onClose() {
  if (_data && _data->OnCancel)
    _data->OnCancel();
  else
    ZZ::SceneManager::Close();
}

void OMC::Refresh() {
  // No rewarded advert can load yet: the advert button cannot be re-armed, so the offer ends as if
  // it had been refused.
  PlayOnWithAds->SetInteractable(false);
  onClose();
}

void RegisterOMCScene() {
  engine::SceneSystem::Register(OMC::kSceneName, [](engine::Scene& scene) {
    OMC* controller = ZZ::CreateScreen<OMC>(scene);
    engine::Node* card = PopupCard::Create(controller, {900, 1060}, "CONTINUE?");
    UiBuild::Text(card, "Subtitle", "Play on with three single blocks", 42, {820, 60}, {0, 400},
                  PopupColours::SoftText(), engine::FontId::Body);
    controller->_screenshot = UiBuild::Child(card, "Screenshot", {PictureSide, PictureSide}, {0, 80});
    engine::Node* blocks = UiBuild::Child(card, "_blocks", {400, 90}, {0, -245});
    // i - 1 centres the row: the blocks sit at x = -120, 0 and 120.
    for (int i = 0; i < 3; ++i)
      UiBuild::Image(blocks, "Block" + std::to_string(i), BoardLook::DefaultCellSprite, {78, 78},
                     {static_cast<float>(i - 1) * 120.0f, 0}, engine::Color::FromHex("F2A93B"));
    controller->PlayOnWithCoin =
        PopupCard::WideButton(card, "PlayOnWithCoin", "", PopupColours::Green(), {560, 130}, {0, -395});
    engine::Node* price = controller->PlayOnWithCoin->GetNode();
    UiBuild::Image(price, "Coin", "sprites/gameplay/coin.svg", {76, 76}, {-60, 0});
    // The "50" only fills the label until OnActive writes ContinueRules::Price over it.
    controller->PriceCoinValue = UiBuild::Text(price, "PriceCoinValue", "50", 62, {160, 100}, {40, 2});
    controller->PlayOnWithAds =
        PopupCard::WideButton(card, "PlayOnWithAds", "WATCH VIDEO", PopupColours::Blue(), {560, 130},
                              {0, -395}, "sprites/gameplay/video.svg");
    controller->CloseBtn = PopupCard::CloseButton(card);
    controller->_xmasDecor = PopupCard::XmasDecor(card);
  });
}

}  // namespace Scenes::Popups
