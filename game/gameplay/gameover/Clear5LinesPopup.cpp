/*
 * Shows a tip card whose text names the line direction opposite to the one in the data. The
 * registered builder creates the card and sets the controller's pointers, which OnActive and
 * OnShown then use without a null check. Both the wide button and the close button close the top
 * scene.
 */
#include "game/gameplay/gameover/Clear5LinesPopup.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/ScreenScene.h"
#include "game/gameplay/gameover/PopupPop.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes::Popups {

void Clear5Lines::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  // Missing data or data of another type gives null here; the popup then shows the "vertical
  // lines" text and hides the decoration.
  auto notice = std::dynamic_pointer_cast<Clear5LinesData>(data);
  const bool vertical = notice && notice->IsVertical;
  Message->SetText(vertical ? "You can clear\nhorizontal lines too!" : "You can clear\nvertical lines too!");
  _xmasDecor->SetActive(notice && notice->Look.IsXmas());
}

void Clear5Lines::OnShown() {
  ZZ::Controller::OnShown();
  // The popup can be shown more than once, and a second listener would make one tap close two
  // scenes.
  if (_connected) return;
  _connected = true;
  CloseBtn->onClick.AddListener([] { ZZ::SceneManager::Close(); });
}

void RegisterClear5LinesScene() {
  engine::SceneSystem::Register(Clear5Lines::kSceneName, [](engine::Scene& scene) {
    Clear5Lines* c = ZZ::CreateScreen<Clear5Lines>(scene);
    engine::Node* card = PopupCard::Create(c, {820, 620}, "TIP");
    UiBuild::Image(card, "Picture", "sprites/gameplay/lines_tip.svg", {260, 260}, {0, 110});
    c->Message = UiBuild::Text(card, "Message", "", 52, {760, 160}, {0, -110});
    c->Message->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    auto* ok = PopupCard::WideButton(card, "OkBtn", "GOT IT", PopupColours::Green(), {420, 120}, {0, -250});
    ok->onClick.AddListener([] { ZZ::SceneManager::Close(); });
    c->CloseBtn = PopupCard::CloseButton(card);
    c->_xmasDecor = PopupCard::XmasDecor(card);
  });
}

}  // namespace Scenes::Popups
