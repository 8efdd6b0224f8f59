/*
 * Drives one popup that holds a panel per question and shows the one whose index equals the data's
 * type. Activation picks the panel and clears the previous "yes" action, so the opener must set
 * OnYes after it. Buttons of all panels are connected on showing and disconnected on hiding, and
 * lead to Yes, No or a plain close.
 */
#include "game/screens/popups/YesNoPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/scenes/SceneManager.h"
#include "game/screens/popups/LaterParts.h"
#include "game/screens/popups/ThemeCheck.h"

#include <algorithm>
#include <cctype>

namespace Scenes::Popups {
namespace {

// Empty text counts as blank too. The unsigned char matters, since isspace is undefined for
// negative values.
bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Tracking values of the notification question.
constexpr int kAnswerNo = 1;
constexpr int kAnswerYes = 2;

}  // namespace

void YesNoPopup::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  // A kept-loaded popup must not answer this question with the previous opener's action.
  OnYes = nullptr;
  // Null or data of another class fails the cast and leaves the panel, type and message as they
  // were.
  if (auto yesNo = std::dynamic_pointer_cast<YesNoPopupData>(data)) {
    _data = yesNo;
    _type = yesNo->PopupType;
    const size_t index = static_cast<size_t>(_type);
    for (size_t i = 0; i < YesNoPannels.size(); ++i) {
      engine::Node* panel = YesNoPannels[i];
      // Hides the other panels in the same pass; an index beyond the list would hide them all.
      panel->SetActive(i == index);
      if (i == index && yesNo->UpdatePopupY) {
        const engine::Vec2 at = panel->LocalPosition();
        panel->SetLocalPosition({at.x, yesNo->NewPopupY});
      }
    }
    if (!isBlank(yesNo->Message) && index < LbMessages.size() && LbMessages[index] != nullptr) {
      LbMessages[index]->SetText(yesNo->Message);
    }
  }
  const bool xmas = UI::IsChristmasTheme();
  for (engine::Node* decor : _xmasDecors) decor->SetActive(xmas);
}

void YesNoPopup::OnShown() {
  ZZ::Controller::OnShown();
  for (engine::Button* b : CloseButtons) b->onClick.AddListener([] { ZZ::SceneManager::Close(true, false); });
  for (engine::Button* b : YesButtons) b->onClick.AddListener([this] { Yes(); });
  for (engine::Button* b : NoButtons) b->onClick.AddListener([this] { No(); });
}

void YesNoPopup::OnHidden() {
  for (auto* list : {&CloseButtons, &YesButtons, &NoButtons}) {
    for (engine::Button* button : *list) button->onClick.RemoveAllListeners();
  }
  ZZ::Controller::OnHidden();
}

void YesNoPopup::Yes() {
  if (_type == YesNoPopupType::RequestNotification) UI::Later::TrackAcceptNotification(kAnswerYes);
  // Without an action "yes" does nothing here, and the popup stays open.
  if (OnYes) OnYes();
}

void YesNoPopup::No() {
  // Only this button reports a refusal; the close button closes without tracking.
  if (_type == YesNoPopupType::RequestNotification) UI::Later::TrackAcceptNotification(kAnswerNo);
  ZZ::SceneManager::Close(true, false);
}

}  // namespace Scenes::Popups
