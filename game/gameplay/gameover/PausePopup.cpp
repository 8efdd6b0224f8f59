/*
 * Runs the pause menu, whose buttons resume the game, leave for the home screen or start over. The
 * builder creates the controls, OnActive fits them to the data and the audio state, and OnShown
 * connects them once. Home and restart both hand the current score to postScore on their way, and
 * restart asks through the "YesNo" popup when that scene is registered.
 */
#include "game/gameplay/gameover/PausePopup.h"

#include "game/screens/popups/YesNoPopup.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/audio/AudioPlayer.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/ScreenScene.h"
#include "game/gameplay/gameover/PopupPop.h"
#include "game/gameplay/savegame/GameDataService.h"
#include "game/gameplay/session/IGameCloud.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes::Popups {

void PausePopup::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  _data = std::dynamic_pointer_cast<PausePopupData>(data);
  // The fallback record keeps _data non-null, which postScore relies on.
  if (!_data) _data = std::make_shared<PausePopupData>();
  _xmasDecor->SetActive(_data->Look.IsXmas());
  // One switch stands for music and sound together: it takes its state from the music setting, and
  // its listener sets both. Without an audio player it shows as on.
  const bool music = ZZ::AudioPlayer::Instance == nullptr || ZZ::AudioPlayer::Instance->IsEnableMusic();
  SoundBtn->SetIsOnWithoutNotify(music);
}

void PausePopup::OnShown() {
  ZZ::Controller::OnShown();
  // The listeners stay on the buttons between showings, so connecting again would make one click
  // act twice.
  if (_connected) return;
  _connected = true;
  ResumeBtn->onClick.AddListener([] { ZZ::SceneManager::Close(); });
  HomeBtn->onClick.AddListener([this] { onHome(); });
  RestartBtn->onClick.AddListener([this] { onRestart(); });
  SoundBtn->onValueChanged.AddListener([](bool on) {
    if (ZZ::AudioPlayer::Instance == nullptr) return;
    ZZ::AudioPlayer::Instance->SetIsEnableMusic(on);
    ZZ::AudioPlayer::Instance->SetIsEnableSound(on);
  });
}

void PausePopup::OnKeyBack() {
  ZZ::SceneManager::Close();
}

void PausePopup::postScore() {
  // Only a score above the cached best is posted: with a best of 500, 500 stays here and 501 goes
  // out. The profile below gets the score either way, so a game without a cloud still reaches it.
  if (_data->Cloud != nullptr && _data->Score > _data->Cloud->BestScore())
    _data->Cloud->PostScore(_data->Score);
  if (Profile::ProfileService* profile = GameManager::ProfileService())
    profile->SetAllTimeBestScore(_data->Score);
}

void PausePopup::onHome() {
  // No interstitial can be loaded yet, so none is shown on the way home.
  if (GameDataService* gameData = GameManager::GameDataService()) gameData->SaveGame();
  postScore();
  // Where no "Home" scene is registered, the menu simply stays open.
  if (engine::SceneSystem::IsRegistered("Home")) ZZ::SceneManager::Scene("Home", true);
}

void PausePopup::onRestart() {
  if (GameDataService* gameData = GameManager::GameDataService()) gameData->ClearGameData();
  postScore();
  // The confirmation popup belongs to the general popups; without it the restart follows at once.
  if (!engine::SceneSystem::IsRegistered("YesNo")) {
    if (OnReplay) OnReplay();
    return;
  }
  // "Yes" closes the question and runs the replay, which closes this menu and starts a new game.
  auto data = std::make_shared<Scenes::Popups::YesNoPopupData>(
      [replay = OnReplay](ZZ::Controller* controller) {
        auto* question = dynamic_cast<Scenes::Popups::YesNoPopup*>(controller);
        if (question == nullptr) return;
        question->OnYes = [replay] {
          ZZ::SceneManager::Close();
          if (replay) replay();
        };
      },
      nullptr);
  data->PopupType = Scenes::Popups::YesNoPopupType::Restart;
  ZZ::SceneManager::Popup(Scenes::Popups::YesNoPopup::kSceneName, true, data);
}

void RegisterPauseScene() {
  // The builder must fill each control pointer of the controller, because OnActive and OnShown use
  // them without a null check.
  engine::SceneSystem::Register(PausePopup::kSceneName, [](engine::Scene& scene) {
    PausePopup* c = ZZ::CreateScreen<PausePopup>(scene);
    engine::Node* card = PopupCard::Create(c, {820, 900}, "PAUSED");
    // The wide buttons step down by 180 units (y = 200, 20, -160); at a height of 140 that leaves
    // gaps of 40.
    c->ResumeBtn = PopupCard::WideButton(card, "ResumeBtn", "RESUME", PopupColours::Green(), {600, 140},
                                         {0, 200}, "sprites/gameplay/play.svg");
    c->RestartBtn = PopupCard::WideButton(card, "RestartBtn", "RESTART", PopupColours::Orange(), {600, 140},
                                          {0, 20}, "sprites/gameplay/replay.svg");
    c->HomeBtn = PopupCard::WideButton(card, "HomeBtn", "HOME", PopupColours::Blue(), {600, 140}, {0, -160},
                                       "sprites/gameplay/home.svg");
    engine::Node* sound = UiBuild::Child(card, "SoundBtn", {300, 110}, {0, -330});
    UiBuild::Image(sound, "Track", "", {300, 110}, {0, 0}, PopupColours::Muted(), 55);
    UiBuild::Text(sound, "Caption", "SOUND", 40, {160, 80}, {-50, 0}, PopupColours::SoftText());
    engine::UiImage* knob = UiBuild::Image(sound, "Knob", "sprites/gameplay/sound_on.svg", {86, 86}, {90, 0});
    c->SoundBtn = sound->AddComponent<engine::Toggle>();
    c->SoundBtn->SetCheckGraphic(knob);
    UiBuild::Image(sound, "Off", "sprites/gameplay/sound_off.svg", {86, 86}, {90, 0})
        ->GetNode()
        ->SetActive(false);
    c->SoundBtn->onValueChanged.AddListener([sound](bool on) { sound->Find("Off")->SetActive(!on); });
    c->_xmasDecor = PopupCard::XmasDecor(card);
  });
}

}  // namespace Scenes::Popups
