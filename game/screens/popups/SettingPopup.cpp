/*
 * Runs the settings popup on widgets that the scene builder has put into its public fields.
 * Activation decides what is visible and sizes the card, showing connects the handlers and then
 * draws the stored sound state, and hiding disconnects them. The sound state lives in the audio
 * player, or in PlayerPrefs under the same keys when there is no player, so the popup keeps no
 * copy of its own.
 */
#include "game/screens/popups/SettingPopup.h"

#include "engine/scene/Node.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/monetization/config/RemoteConfigManager.h"
#include "game/screens/popups/DeviceCalls.h"
#include "game/screens/popups/ThemeCheck.h"

#include <fmt/format.h>

namespace Scenes::Popups {

void SettingPopup::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(std::move(data));
  if (_xmasDecor != nullptr) _xmasDecor->SetActive(UI::IsChristmasTheme());
  const Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance();
  // Without a remote configuration the id row stays hidden. The same flag goes to the row and to
  // the card's layout, so that they agree.
  const bool showId = remote != nullptr && remote->ShowInternalUserId;
  if (_userIdObj != nullptr) _userIdObj->SetActive(showId);
  if (LayoutForUserId) LayoutForUserId(showId);
  if (UserId != nullptr) UserId->SetText(fmt::format("Id: {0}\nTap to copy", Profile::ProfileService::GetUID()));
}

void SettingPopup::OnShown() {
  ZZ::Controller::OnShown();
  CloseBtn->onClick.AddListener([] { ZZ::SceneManager::Close(true, false); });
  SoundBtn->onValueChanged.AddListener([this](bool value) { onSoundChanged(value); });
  TutorialBtn->onClick.AddListener([this] { onTutorial(); });
  CopyUserIdBtn->onClick.AddListener([this] { onCopyUserId(); });
  const bool music = IsMusicEnabled();
  // Setting the toggle silently keeps onSoundChanged from running, which would overwrite the sound
  // switch with the music one. The drawing hangs on that handler too, hence the direct call of
  // ShowSwitch.
  SoundBtn->SetIsOnWithoutNotify(music);
  if (ShowSwitch) ShowSwitch(music);
}

void SettingPopup::OnHidden() {
  // Handlers are added on every showing, so any left here would run twice after the next one.
  CloseBtn->onClick.RemoveAllListeners();
  SoundBtn->onValueChanged.RemoveAllListeners();
  TutorialBtn->onClick.RemoveAllListeners();
  CopyUserIdBtn->onClick.RemoveAllListeners();
  ZZ::Controller::OnHidden();
}

void SettingPopup::SetSoundEnabled(bool enabled) {
  if (ZZ::AudioPlayer* player = ZZ::AudioPlayer::Instance) {
    player->SetIsEnableMusic(enabled);
    player->SetIsEnableSound(enabled);
    return;
  }
  // No player in this run (a screen started on its own): the switches are still stored, in the
  // player's own form, so that the next start honours them.
  engine::PlayerPrefs::SetInt(ZZ::AudioPlayer::kMusicKey, enabled ? 1 : 0);
  engine::PlayerPrefs::SetInt(ZZ::AudioPlayer::kSoundKey, enabled ? 1 : 0);
}

bool SettingPopup::IsMusicEnabled() {
  if (const ZZ::AudioPlayer* player = ZZ::AudioPlayer::Instance) return player->IsEnableMusic();
  // With nothing stored the default of 1 counts as on; zero and negative values are off.
  return engine::PlayerPrefs::GetInt(ZZ::AudioPlayer::kMusicKey, 1) > 0;
}

void SettingPopup::onSoundChanged(bool value) {
  SetSoundEnabled(value);
  if (ShowSwitch) ShowSwitch(value);
}

void SettingPopup::onTutorial() {
  ZZ::SceneManager::Close(true, false);
  ZZ::SceneManager::Scene("Tutorial", true, nullptr);
}

void SettingPopup::onCopyUserId() {
  UI::Device::CopyToClipboard(Profile::ProfileService::GetUID());
  UI::Device::ShowToast(kCopiedToast);
}

}  // namespace Scenes::Popups
