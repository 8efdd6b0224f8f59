/*
 * Checks a headless host's script path from text to frames, and the clock and option parser used
 * with it. ParseScript turns text into commands or into one error with its line; ScriptRunner
 * takes the commands and a ScriptEnvironment, and each Advance either asks the caller to run one
 * frame or returns an end status. FakeEnvironment plays the host: it logs requests and answers
 * lookups from its own fields. RunAll drives the loop and logs a frame entry per RunFrame, so
 * requests and frames can be compared in order. The caller of Advance must raise the frame
 * counter, because scene arrival is judged from it.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/host/HeadlessClock.h"
#include "engine/host/HostOptions.h"
#include "engine/host/ScriptRunner.h"

namespace {

using engine::ParseScript;
using engine::ScriptRunner;
using Pointer = engine::ScriptEnvironment::Pointer;

TEST(ScriptParser, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const auto script = ParseScript(
      "# a comment\n"
      "\n"
      "wait 0.5   # trailing comment\n"
      "frames 3\n"
      "tap 10 -20.5\n"
      "press 1 2\nmove 3 4\nrelease 5 6\n"
      "drag 0 0 100 0 0.25\n"
      "key back\n"
      "tap-node Canvas/Play Button\n"
      "pause\nresume\nfocus off\n"
      "wait-scene Home 3\n"
      "wait-scene Gameplay\n"
      "screenshot out dir/shot.png\n"
      "dump state.json\n"
      "quit\n");
  ASSERT_TRUE(script.Ok()) << script.error;
  ASSERT_EQ(script.commands.size(), 17u);
  EXPECT_EQ(script.commands[0].line, 3);
  EXPECT_EQ(script.commands[0].numbers, std::vector<double>{0.5});
  EXPECT_EQ(script.commands[2].numbers, (std::vector<double>{10, -20.5}));
  // A drag carries two points and a duration in one list: 0 0, 100 0 and 0.25.
  EXPECT_EQ(script.commands[6].numbers.size(), 5u);
  // The name runs to the end of the line, so a space inside it must survive; splitting on blanks
  // would leave only "Canvas/Play".
  EXPECT_EQ(script.commands[8].text, "Canvas/Play Button");
  EXPECT_FALSE(script.commands[11].flag);
  EXPECT_EQ(script.commands[12].text, "Home");
  EXPECT_EQ(script.commands[12].numbers, std::vector<double>{3});
  // An omitted time-out stays an empty list; the parser puts no default value in its place.
  EXPECT_TRUE(script.commands[13].numbers.empty());
  EXPECT_EQ(script.commands[14].text, "out dir/shot.png");
  EXPECT_EQ(script.commands[16].kind, engine::ScriptCommand::Kind::Quit);
}

TEST(ScriptParser, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"frames 1\njump 3\n", 2},   // unknown command
      {"wait\n", 1},               // missing argument
      {"frames 1\n\ntap 1\n", 3},  // too few numbers
      {"tap 1 2 3\n", 1},          // too many numbers
      {"tap one 2\n", 1},          // not a number
      {"frames 1.5\n", 1},         // frames must be whole
      {"wait -1\n", 1},            // negative time
      {"key home\n", 1},           // only the back key exists
      {"focus maybe\n", 1},
      {"wait-scene Home 0\n", 1},  // time-out must be positive
      {"screenshot shot.jpg\n", 1},
      {"dump\n", 1},
      {"# ok\nquit\nfoo\n", 3},  // lines after quit are still checked
  };
  for (const Case& c : cases) {
    const auto script = ParseScript(c.text);
    EXPECT_EQ(script.errorLine, c.line) << c.text;
    EXPECT_FALSE(script.error.empty()) << c.text;
    // A failed parse hands out nothing, not even the good commands before the bad line, such as
    // the "frames 1" of the first row. A script therefore can't run halfway before its mistake
    // shows.
    EXPECT_TRUE(script.commands.empty()) << c.text;
  }
}

// Records what the runner asks of the host, frame by frame.
class FakeEnvironment : public engine::ScriptEnvironment {
 public:
  // Coordinates are cut to whole numbers for the log, so scripts compared through it should use
  // points whose steps are whole; 12.9 would read as 12.
  void InjectPointer(Pointer phase, engine::Vec2 p) override {
    log.push_back(std::string(phase == Pointer::Down   ? "down"
                              : phase == Pointer::Move ? "move"
                                                       : "up") +
                  " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  }
  void InjectBackKey() override { log.push_back("back"); }
  void SetPaused(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
  void SetFocused(bool focused) override { log.push_back(focused ? "focus on" : "focus off"); }
  std::optional<engine::Vec2> FindNodeCentre(const std::string& name) override {
    if (auto it = nodes.find(name); it != nodes.end()) return it->second;
    return std::nullopt;
  }
  // Only "Home" can ever arrive, and only once the frame counter reaches sceneArrivesAtFrame. Any
  // other name waits until its time-out.
  bool IsSceneOnStack(const std::string& name) override {
    return frame >= sceneArrivesAtFrame && name == "Home";
  }
  std::optional<std::string> Screenshot(const std::string& path) override {
    log.push_back("shot " + path);
    return std::nullopt;
  }
  std::optional<std::string> Dump(const std::string& path) override {
    // A returned string is the error text and nullopt means success. This path returns before
    // logging, so a failed dump leaves no entry.
    if (path == "bad.json") return std::string("cannot write");
    log.push_back("dump " + path);
    return std::nullopt;
  }
  double FrameSeconds() const override { return 1.0 / 60.0; }

  std::vector<std::string> log;
  std::map<std::string, engine::Vec2> nodes{{"Play", {30, -40}}};
  int frame = 0;
  // The default is far beyond the frames these scripts run, so a test that wants the scene must
  // lower it.
  int sceneArrivesAtFrame = 1000000;
};

// Runs a script to its end; the log gets a "frame" entry per frame run.
ScriptRunner::Status RunAll(const char* text, FakeEnvironment& env, std::string* error = nullptr) {
  auto script = ParseScript(text);
  EXPECT_TRUE(script.Ok()) << script.error;
  ScriptRunner runner(std::move(script), env);
  // The loop has no limit of its own; it relies on every script reaching Finished or Failed.
  for (;;) {
    const auto status = runner.Advance();
    if (status != ScriptRunner::Status::RunFrame) {
      // The message is copied out because the runner is gone once this function returns. Callers
      // that don't need it pass nothing.
      if (error != nullptr) *error = runner.Error();
      return status;
    }
    ++env.frame;
    env.log.push_back("frame");
  }
}

TEST(ScriptRunner, SpendsFramesAsTheCommandsSay) {
  FakeEnvironment env;
  EXPECT_EQ(RunAll("wait 0.5\n", env), ScriptRunner::Status::Finished);
  EXPECT_EQ(env.frame, 30);  // half a second at 60 frames per second

  FakeEnvironment taps;
  RunAll("tap 1 2\nkey back\ntap-node Play\npause\nscreenshot a.png\n", taps);
  // A press and its release each get a frame of their own, so the game sees them apart. The back
  // key costs one frame, while pause and screenshot cost none and follow each other directly.
  const std::vector<std::string> expected = {"down 1,2",  "frame", "up 1,2",      "frame",
                                             "back",      "frame", "down 30,-40", "frame",
                                             "up 30,-40", "frame", "pause",       "shot a.png"};
  EXPECT_EQ(taps.log, expected);
}

TEST(ScriptRunner, DragMovesInEqualStepsOneFrameApart) {
  FakeEnvironment env;
  RunAll("drag 0 0 90 -30 0.05\n", env);  // 3 frames of movement
  // 0.05 s at 60 frames per second is 3 steps of (30, -10). The press frame comes before them and
  // the release frame after, five frames in all.
  const std::vector<std::string> expected = {"down 0,0",    "frame", "move 30,-10", "frame",
                                             "move 60,-20", "frame", "move 90,-30", "frame",
                                             "up 90,-30",   "frame"};
  EXPECT_EQ(env.log, expected);
}

TEST(ScriptRunner, StopsAtQuitAndFailsWithTheLineNumber) {
  FakeEnvironment quitting;
  // The hundred frames after quit must not run, which the count of 1 below proves.
  auto script = ParseScript("frames 1\nquit\nframes 100\n");
  ScriptRunner runner(std::move(script), quitting);
  while (runner.Advance() == ScriptRunner::Status::RunFrame) ++quitting.frame;
  EXPECT_TRUE(runner.QuitRequested());
  EXPECT_EQ(quitting.frame, 1);

  struct Case {
    const char* text;
    int line;
    int framesRun;
  };
  // The last number is how many frames must have run before the failure: the lookup and the dump
  // fail at once and add none.
  const Case cases[] = {
      {"frames 2\ntap-node Missing\n", 2, 2},
      {"wait-scene Lobby 0.1\n", 1, 6},  // time-out after 0.1 s = 6 frames
      {"frames 1\ndump bad.json\n", 2, 1},
  };
  for (const Case& c : cases) {
    FakeEnvironment env;
    std::string error;
    EXPECT_EQ(RunAll(c.text, env, &error), ScriptRunner::Status::Failed) << c.text;
    EXPECT_NE(error.find("line " + std::to_string(c.line)), std::string::npos) << error;
    EXPECT_EQ(env.frame, c.framesRun) << c.text;
  }
}

TEST(ScriptRunner, WaitSceneEndsWhenTheSceneArrives) {
  FakeEnvironment env;
  env.sceneArrivesAtFrame = 12;
  EXPECT_EQ(RunAll("wait-scene Home 1\nframes 1\n", env), ScriptRunner::Status::Finished);
  // 12 frames of waiting, within the time-out of 1 s or 60 frames, plus the one frame of the
  // second command.
  EXPECT_EQ(env.frame, 13);
}

TEST(HeadlessClock, SixtyFramesAreExactlyOneSecond) {
  engine::HeadlessClock clock(1.0 / 60.0);
  // 1000000 / 60 is 16666.67, rounded to 16667. Adding up the rounded value would give 1000020
  // after 60 frames, so each start has to be computed from the frame number.
  EXPECT_EQ(clock.FrameStartMicros(1), 16667);
  EXPECT_EQ(clock.FrameStartMicros(60), 1000000);
  EXPECT_EQ(clock.FrameStartMicros(216000), 3600000000LL);  // an hour later: still exact
  for (int i = 0; i < 60; ++i) clock.Advance();
  EXPECT_EQ(clock.NowMicros(), 1000000);
}

TEST(HostOptions, ParsesEveryOptionAndRejectsBadValues) {
  // Values are given in both accepted forms, after an equals sign and as the next argument.
  const char* argv[] = {"mosaro",   "--headless", "--script",   "s.txt", "--data-dir=/tmp/d", "--seed", "42",
                        "--window", "720x1280",   "--fixed-dt", "0.02",  "--offline"};
  const auto parsed = engine::ParseHostOptions(12, argv);
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.script, "s.txt");
  EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
  EXPECT_EQ(parsed.options.seed, 42u);
  EXPECT_EQ(parsed.options.windowWidth, 720);
  EXPECT_EQ(parsed.options.windowHeight, 1280);
  EXPECT_DOUBLE_EQ(parsed.options.HeadlessFrameSeconds(), 0.02);
  EXPECT_TRUE(parsed.options.offline);

  const char* defaults[] = {"mosaro"};
  const auto plain = engine::ParseHostOptions(1, defaults);
  EXPECT_EQ(plain.options.windowWidth, 540);
  EXPECT_EQ(plain.options.windowHeight, 960);
  // Without a fixed step the frame length falls back to a sixtieth of a second.
  EXPECT_DOUBLE_EQ(plain.options.HeadlessFrameSeconds(), 1.0 / 60.0);

  const std::vector<std::vector<const char*>> bad = {
      {"mosaro", "--window", "540"},   {"mosaro", "--window", "0x0"}, {"mosaro", "--seed", "-3"},
      {"mosaro", "--fixed-dt", "0"},   {"mosaro", "--fixed-dt"},      {"mosaro", "--bogus"},
      {"mosaro", "--script", "s.txt"},  // a script needs --headless
  };
  for (const auto& args : bad) {
    // Each row has at least two entries, so args[1] can name the option at fault.
    EXPECT_FALSE(engine::ParseHostOptions(static_cast<int>(args.size()), args.data()).Ok()) << args[1];
  }
}

}  // namespace
