/*
 * Defines two popup controllers and the builders that lay out their scenes. A builder creates the
 * card and fills the controller's public pointers, which OnActive then uses to write the values of
 * the data it is given. OnShown connects the buttons once per controller. RotateConfirm passes the
 * purchase on to the callback in its data, while ReceiveRotate just displays a result.
 */
#include "game/gameplay/rotate/RotatePopups.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/ScreenScene.h"
#include "game/gameplay/gameover/PopupPop.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes::Popups {

namespace {
// Both popups close animated and let the stack unload them.
void closePopup() {
  ZZ::SceneManager::Close(true, true);
}

// The pack picture with its "x{0}" count.
engine::Label* packPicture(engine::Node* card) {
  UiBuild::Image(card, "Pack", "sprites/shop/rotate_pack.svg", {280, 280}, {0, 90});
  return UiBuild::Text(card, "Amount", "x1", 72, {400, 100}, {0, -90}, engine::Color::FromHex("FFD54F"));
}
}  // namespace

void RotateConfirm::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  _data = std::dynamic_pointer_cast<RotateConfirmData>(data);
  // Missing data or data of another type makes the cast null; a default object keeps the lines
  // below from dereferencing null, and its empty OnBuy makes the buy button do nothing.
  if (!_data) _data = std::make_shared<RotateConfirmData>();
  Price->SetText(std::to_string(_data->RotationPackage.Price));
  Amount->SetText(fmt::format("x{}", _data->RotationPackage.Rotates));
  _xmasDecor->SetActive(_data->Look.IsXmas());
}

void RotateConfirm::OnShown() {
  ZZ::Controller::OnShown();
  // Without this flag a second OnShown would add the listeners again, and one tap would buy twice.
  if (_connected) return;
  _connected = true;
  BuyBtn->onClick.AddListener([this] {
    // Reads _data at the time of the tap, so the listener added once also serves the pack of a
    // later opening. Closing the popup is left to OnBuy.
    if (_data && _data->OnBuy) _data->OnBuy(_data->RotationPackage);
  });
  CloseBtn->onClick.AddListener(closePopup);
}

void RotateConfirm::OnKeyBack() {
  closePopup();
}

void ReceiveRotate::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  auto received = std::dynamic_pointer_cast<ReceiveRotateData>(data);
  // Without usable data the popup still opens and shows "x0".
  Amount->SetText(fmt::format("x{}", received ? received->Rotates : 0));
  _xmasDecor->SetActive(received && received->Look.IsXmas());
}

void ReceiveRotate::OnShown() {
  ZZ::Controller::OnShown();
  if (_connected) return;
  _connected = true;
  CloseBtn->onClick.AddListener(closePopup);
}

void ReceiveRotate::OnKeyBack() {
  closePopup();
}

// Has to run before either scene is opened by name, since the builders given here set the pointers
// that OnActive and OnShown use unchecked.
void RegisterRotatePopups() {
  engine::SceneSystem::Register(RotateConfirm::kSceneName, [](engine::Scene& scene) {
    RotateConfirm* c = ZZ::CreateScreen<RotateConfirm>(scene);
    engine::Node* card = PopupCard::Create(c, {800, 800}, "ROTATE");
    c->Amount = packPicture(card);
    // The button's own text stays empty because the coin and the price are added as separate
    // children below.
    c->BuyBtn = PopupCard::WideButton(card, "BuyBtn", "", PopupColours::Green(), {480, 130}, {0, -250});
    UiBuild::Image(c->BuyBtn->GetNode(), "Coin", "sprites/gameplay/coin.svg", {72, 72}, {-70, 0});
    c->Price = UiBuild::Text(c->BuyBtn->GetNode(), "Price", "0", 60, {200, 100}, {40, 2});
    c->CloseBtn = PopupCard::CloseButton(card);
    c->_xmasDecor = PopupCard::XmasDecor(card);
  });
  engine::SceneSystem::Register(ReceiveRotate::kSceneName, [](engine::Scene& scene) {
    ReceiveRotate* c = ZZ::CreateScreen<ReceiveRotate>(scene);
    engine::Node* card = PopupCard::Create(c, {800, 800}, "YOU GOT");
    c->Amount = packPicture(card);
    auto* ok = PopupCard::WideButton(card, "OkBtn", "GREAT!", PopupColours::Green(), {420, 120}, {0, -250});
    // Connected here because the controller keeps no pointer to this button; CloseBtn is connected
    // in OnShown.
    ok->onClick.AddListener(closePopup);
    c->CloseBtn = PopupCard::CloseButton(card);
    c->_xmasDecor = PopupCard::XmasDecor(card);
  });
}

}  // namespace Scenes::Popups
