/*
 * Checks the settings popup: its sound toggle, the user id row and the tutorial button. The toggle
 * writes both the sound and the music switch but shows only the music one. It reads that from the
 * running AudioPlayer when there is one and from the stored key otherwise, so most tests run
 * without a player and one builds a silent player to cover the other path.
 */
#include "game/screens/popups/SettingPopup.h"

#include "tests/game/screens/popups/ScreenTestSupport.h"

#include "engine/scene/Node.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/app/audio/AudioOutput.h"
#include "game/app/audio/AudioPlayer.h"
#include "engine/scene/Scene.h"
#include "platform/device/Clipboard.h"
#include "game/app/profile/ProfileService.h"
#include "game/monetization/config/RemoteConfigManager.h"

namespace {

using Scenes::Popups::SettingPopup;
using StringList = std::vector<std::string>;

class SettingPopupTest : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }
  SettingPopup* open() { return OpenView<SettingPopup>(SettingPopup::kSceneName); }
  // The default of -1 keeps a key that was never written apart from one stored as 0, so a check
  // for 0 proves that the toggle wrote it.
  static int stored(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
};

TEST_F(SettingPopupTest, TheSoundToggleSetsBothSwitchesAndShowsTheStoredMusicSwitchNextTime) {
  SettingPopup* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->SoundBtn->IsOn());
  // SetIsOn has to notify the popup just as a tap would, since both keys are checked straight
  // after it with no frame in between.
  popup->SoundBtn->SetIsOn(false);
  EXPECT_EQ(stored(ZZ::AudioPlayer::kSoundKey), 0);
  EXPECT_EQ(stored(ZZ::AudioPlayer::kMusicKey), 0);
  Click(popup->CloseBtn);
  Settle();
  EXPECT_EQ(StackNames(), (StringList{"Home"}));

  popup = open();
  EXPECT_FALSE(popup->SoundBtn->IsOn());
  popup->SoundBtn->SetIsOn(true);
  EXPECT_EQ(stored(ZZ::AudioPlayer::kSoundKey), 1);
  EXPECT_EQ(stored(ZZ::AudioPlayer::kMusicKey), 1);

  // Only the music switch decides what the toggle shows.
  engine::PlayerPrefs::SetInt(ZZ::AudioPlayer::kMusicKey, 0);
  popup->OnKeyBack();
  Settle();
  popup = open();
  EXPECT_FALSE(popup->SoundBtn->IsOn());
}

TEST_F(SettingPopupTest, TheIdRowComesWithTheRemoteSwitchAndCopiesTheUidWithAToast) {
  std::unique_ptr<Util::RemoteConfigManager> own;
  // An existing manager is used as it is. One made here lives in the unique_ptr until the test
  // ends, so the raw pointer below stays valid throughout.
  if (Util::RemoteConfigManager::Instance() == nullptr) own = std::make_unique<Util::RemoteConfigManager>();
  Util::RemoteConfigManager* remote = Util::RemoteConfigManager::Instance();
  remote->ShowInternalUserId = false;
  SettingPopup* popup = open();
  EXPECT_FALSE(popup->_userIdObj->ActiveSelf());
  // With the row hidden, a tap on its button must copy nothing.
  Click(popup->CopyUserIdBtn);
  EXPECT_EQ(UI::Device::Clipboard(), "");
  popup->OnKeyBack();
  Settle();

  remote->ShowInternalUserId = true;
  popup = open();
  // The switch is turned off again before the checks, so the row can be visible only because the
  // popup read the switch while opening. It also leaves a shared manager with the row off for
  // later tests.
  remote->ShowInternalUserId = false;
  EXPECT_TRUE(popup->_userIdObj->ActiveSelf());
  const std::string uid = Profile::ProfileService::GetUID();
  EXPECT_EQ(popup->UserId->Text(), "Id: " + uid + "\nTap to copy");
  Click(popup->CopyUserIdBtn);
  EXPECT_EQ(UI::Device::Clipboard(), uid);
  EXPECT_EQ(platform::device::Clipboard::GetText(), uid);  // it reached the device's clipboard
  // The toast is queued first and drawn by the overlay on a later frame, so a few frames have to
  // pass before it can be seen.
  Frames(10);
  EXPECT_EQ(UI::Toast::LastMessage(), "Copied to clipboard");
  EXPECT_TRUE(UI::Toast::IsVisible());
}

// A player that keeps no sound table: the switches and what they silence are what matter here.
class SilentOutput : public ZZ::AudioOutput {
 public:
  class Channel : public ZZ::AudioChannel {
   public:
    const ZZ::AudioClip& Clip() const override { return clip; }
    void SetClip(const ZZ::AudioClip& c) override { clip = c; }
    void SetVolume(float) override {}
    void Play() override {}
    void Stop() override {}
    void Pause() override {}
    ZZ::AudioClip clip;
  };
  // One-shot clips go into the test's own list, so the test can tell whether the player let a
  // sound through.
  void PlayOneShot(const ZZ::AudioClip& clip, float) override { oneShots->push_back(clip); }
  // Each index returns the same channel, in keeping with the count of 1 below.
  ZZ::AudioChannel& RegularChannel(int) override { return regular; }
  int RegularChannelCount() const override { return 1; }
  ZZ::AudioChannel& MusicChannel() override { return music; }
  void SetListenerPresent(bool) override {}
  // Not owned, and null until the test sets it. It must be set before the first one-shot, and the
  // list must outlive the player.
  std::vector<ZZ::AudioClip>* oneShots = nullptr;
  Channel regular, music;
};

TEST_F(SettingPopupTest, WithAnAudioPlayerTheToggleShowsAndSetsThePlayersSwitches) {
  std::vector<ZZ::AudioClip> played;
  auto output = std::make_unique<SilentOutput>();
  // The list is attached before the output is moved into the player, because the local pointer is
  // empty after the move.
  output->oneShots = &played;
  engine::Node* holder = engine::SceneSystem::Active()->CreateRoot("AudioPlayer");
  auto* player = holder->AddComponent<ZZ::AudioPlayer>(
      std::move(output), std::vector<ZZ::AudioClipData>{{"clip_click", "sfx_button_click"}});
  player->Init({});
  // The popup finds the player through this static pointer, so the rest of the test means nothing
  // unless Init or the construction has set it.
  ASSERT_EQ(ZZ::AudioPlayer::Instance, player);

  // The player's switch, not the stored key, is what the toggle shows.
  player->SetIsEnableMusic(false);
  // The stored key now says on while the player says off, so the toggle's state shows which of the
  // two was read.
  engine::PlayerPrefs::SetInt(ZZ::AudioPlayer::kMusicKey, 1);
  SettingPopup* popup = open();
  EXPECT_FALSE(popup->SoundBtn->IsOn());

  popup->SoundBtn->SetIsOn(true);
  EXPECT_TRUE(player->IsEnableMusic());
  EXPECT_TRUE(player->IsEnableSound());
  popup->SoundBtn->SetIsOn(false);
  EXPECT_FALSE(player->IsEnableMusic());
  EXPECT_FALSE(player->IsEnableSound());
  EXPECT_EQ(stored(ZZ::AudioPlayer::kSoundKey), 0);
  EXPECT_EQ(stored(ZZ::AudioPlayer::kMusicKey), 0);
  player->PlaySound("sfx_button_click");
  // The list is never cleared, so it also shows that no one-shot got through earlier in the test.
  EXPECT_TRUE(played.empty()) << "turning sound off must silence the running player";
  // Destroying the node takes the player with it, and the pointer must be null after a frame so
  // that later tests fall back to the stored keys.
  holder->Destroy();
  Frame();
  EXPECT_EQ(ZZ::AudioPlayer::Instance, nullptr);
}

// Both Home and the popup must be gone, so the tutorial has to replace the stack and not open on
// top of it.
TEST_F(SettingPopupTest, TheTutorialButtonReplacesTheWholeStackWithTheTutorial) {
  SettingPopup* popup = open();
  Click(popup->TutorialBtn);
  ASSERT_TRUE(RunUntil([] { return scenetest::SceneStackTest::Logged("Tutorial.OnShown"); }));
  EXPECT_EQ(StackNames(), (StringList{"Tutorial"}));
}

}  // namespace
