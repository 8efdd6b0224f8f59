// Test support: a step engine on a temporary profile, with a view and services that write down
// every call with the time it came, and frames at 60 per second.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "game/app/profile/ProfileTestSupport.h"
#include "game/gameplay/tutorial/TutorialStepEngine.h"

namespace mosaro_test {

// One call to the view or the services, with the clock when it came.
struct TutorialCall {
  std::string what;
  double at = 0;
};

// Writes every call down; the automatic placement is left to the test (PlaceAutomatically).
class RecordingTutorialWorld : public ITutorialView, public ITutorialServices {
 public:
  void LoadBoard(const BoardModel& model, const std::vector<GameData::Block>&) override {
    note(fmt::format("LoadBoard({})", model.CellCountOnBoard()));
  }
  void SetBoardAndBlocksVisible(bool visible) override { note(fmt::format("BoardVisible({})", visible)); }
  void SetSkipVisible(bool visible) override { note(fmt::format("SkipVisible({})", visible)); }
  void ShowHint(const std::string& text) override { note("Hint(" + text + ")"); }
  void PreparePopup(const TutorialStep& step) override { note("PreparePopup(" + step.Title + ")"); }
  void GrowPopup() override { note("GrowPopup"); }
  bool ShowPopupEffect(PopUpEffectType type) override {
    note(fmt::format("Effect({})", static_cast<int>(type)));
    return true;
  }
  void ShrinkPopup() override { note("ShrinkPopup"); }
  void HidePopup() override { note("HidePopup"); }
  void FocusTrayBlock(int slot, bool draggable) override { note(fmt::format("Focus({}, {})", slot, draggable)); }
  void StartHand(const TutorialStep& step) override {
    note(fmt::format("StartHand({})", static_cast<int>(step.Type)));
  }
  void ResumeHand() override { note("ResumeHand"); }
  void PauseHand() override { note("PauseHand"); }
  void StopHand() override { note("StopHand"); }
  void ShowPulseMarkers(const std::vector<BoardIndex>& indexes, float seconds) override {
    note(fmt::format("Pulse({}, {})", indexes.size(), seconds));
  }
  void HidePulseMarkers() override { note("HidePulse"); }
  bool PutBlockAt(int slot, int type, BoardIndex at) override {
    int lines = 0;
    const bool placed = board->PutBlockAt(BlockModel(type), at.Row, at.Column, lines);
    note(fmt::format("Placed({}, {})", slot, lines));
    return placed;
  }
  void ReturnBlockToSlot(int slot) override { note(fmt::format("Return({})", slot)); }
  void ShowComboEffect(int lines) override { note(fmt::format("Combo({})", lines)); }
  void HideUiGroup() override { note("HideUi"); }

  void TrackTutorialBegin() override { note("TrackBegin"); }
  void TrackTutorialStep(const std::string& name) override { note("TrackStep(" + name + ")"); }
  void TrackTutorialSkip(const std::string& name) override { note("TrackSkip(" + name + ")"); }
  void AnalyticsFirstTutorialFinished() override { note("FirstFinished"); }
  void TrackTutorialComplete() override { note("TrackComplete"); }
  bool IsLoggedIn() const override { return loggedIn; }
  void StartLogin() override { note("Login"); }
  void HideBanner() override { note("HideBanner"); }
  void ShowBanner() override { note("ShowBanner"); }
  void InitAdsAfterTutorial() override { note("InitAds"); }
  void PlaySound(const std::string& id, float) override { note("Sound(" + id + ")"); }
  void OpenGameplay() override { note("OpenGameplay"); }
  double Now() const override { return engine::Time::Now(); }

  // The calls with this text, in order.
  std::vector<TutorialCall> Find(const std::string& what) const {
    std::vector<TutorialCall> found;
    for (const auto& call : calls)
      if (call.what == what) found.push_back(call);
    return found;
  }
  // How often a call came.
  size_t Count(const std::string& what) const { return Find(what).size(); }

  std::vector<TutorialCall> calls;
  bool loggedIn = false;
  // The engine's board, which placements go through.
  BoardModel* board = nullptr;

 private:
  void note(std::string what) { calls.push_back({std::move(what), engine::Time::Now()}); }
};

// A popup step with a title (its identity in the records).
inline TutorialStep PopupStep(std::string title) {
  TutorialStep step;
  step.Type = TutorialType::Popup;
  step.Title = std::move(title);
  return step;
}

// A gameplay step of a kind with the block of a slot and its target.
inline TutorialStep PlayStep(TutorialType type, int slot, BoardIndex target) {
  TutorialStep step;
  step.Type = type;
  step.BlockIndex = slot;
  step.Target = target;
  step.HighlightIndexes = {target};
  step.Message = "Drag\\nhere";
  return step;
}

// A board with the given rows (texts of "." and "A".."W", missing rows empty), tray and steps.
inline TutorialData Board(std::string name, std::vector<std::string> rows, std::vector<int> trayTypes,
                          std::vector<TutorialStep> steps) {
  TutorialData data;
  data.Name = std::move(name);
  rows.resize(10, "..........");
  for (const auto& row : rows) {
    auto& cells = data.Grid.emplace_back();
    for (char c : row) cells.push_back(c == '.' ? -1 : c - 'A');
  }
  for (int type : trayTypes) data.Blocks.push_back({type, type < 0});
  data.Blocks.resize(3);
  data.Steps = std::move(steps);
  return data;
}

// A profile on a temporary file, a clean engine clock and a step engine built by Start.
class TutorialEngineTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine::SceneSystem::Shutdown();
    engine::Routines::Global().StopAll();
    engine::Tweens::KillEverything();
    engine::FrameClock::Reset();
    Frame();
  }
  void TearDown() override {
    tutorial.reset();
    engine::SceneSystem::Shutdown();
    engine::Routines::Global().StopAll();
    ProfileTest::TearDown();
  }

  // Builds the engine over the boards and opens and shows it, as the scene stack does.
  void Start(std::vector<TutorialData> boards) {
    tutorial = std::make_unique<TutorialStepEngine>(std::move(boards), world, world, *profile);
    world.board = &tutorial->BoardForView();
    tutorial->OnActive();
    tutorial->OnShown();
  }
  // Runs one frame of 1/60 s.
  void Frame() { engine::RunFrame(std::llround(static_cast<double>(frame++) * 1e6 / 60.0)); }
  // Runs frames for the given seconds.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::ceil(seconds * 60.0)); ++i) Frame();
  }
  // Runs frames until the engine reaches board `step`, step `subStep` (at most 10 s).
  bool RunUntilStep(int step, int subStep) {
    for (int i = 0; i < 600; ++i) {
      if (tutorial->CurrentStep() == step && tutorial->CurrentSubStep() == subStep) return true;
      Frame();
    }
    return false;
  }

  int64_t frame = 0;
  RecordingTutorialWorld world;
  std::unique_ptr<TutorialStepEngine> tutorial;
};

}  // namespace mosaro_test
