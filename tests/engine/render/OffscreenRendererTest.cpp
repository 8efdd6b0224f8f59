// Drawing into the offscreen backend and reading the pixels back.
#include <gtest/gtest.h>

#include "engine/render/LogCapture.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {

using Pixel = Image::Pixel;
using testing::LogCapture;
using testing::MakeImage;
using testing::ScratchDir;

// Pixels are compared with all four channels, so these match only where the alpha is full too.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// Gives each test a 200 x 100 renderer with a black frame already begun, and a scratch folder for
// its pictures. The folder is declared before the renderer and is therefore removed after the
// renderer has gone.
class OffscreenRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = OffscreenRenderer::Create(200, 100);
    // A fatal failure in SetUp makes googletest skip the test body, so the tests may use the
    // renderer without checking it.
    ASSERT_NE(renderer_, nullptr);
    renderer_->BeginFrame(Color::Black());
  }
  // A PNG of the given picture, loaded as a sprite.
  Sprite SpriteOf(const Image& image, const std::string& name) {
    const auto path = dir_ / name;
    EXPECT_TRUE(SavePng(image, path));
    // Asking for the picture's own pixel size keeps the sprite at scale 1, so test coordinates can
    // be read straight off the source picture.
    return renderer_->Sprites().Get(path.string(),
                                    {static_cast<float>(image.width), static_cast<float>(image.height)});
  }
  Pixel At(int x, int y) {
    // The first read captures the frame and later reads reuse it. Finish all drawing before the
    // first call to At; anything drawn afterwards would not show up. Tests that draw in rounds
    // call Capture themselves.
    if (frame_.Empty()) frame_ = renderer_->Capture();
    return frame_.AtBottomUp(x, y);
  }

  ScratchDir dir_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  Image frame_;
};

TEST_F(OffscreenRendererTest, RectAtTheBottomLandsOnTheBottomRowsOfTheCapture) {
  renderer_->FillRect({10, 0, 50, 20}, Color{1, 0, 0, 1});
  const Image frame = renderer_->Capture();
  ASSERT_EQ(frame.width, 200);
  ASSERT_EQ(frame.height, 100);
  // The rectangle covers y 0 to 19 from the bottom. In a 100 high picture that is stored rows 99
  // down to 80, since 100 - 1 - 19 = 80. Columns run from 10 to 59, so 9 and 60 stay black.
  EXPECT_EQ(frame.AtTopDown(20, 99), kRed);  // last stored row = bottom of the screen
  EXPECT_EQ(frame.AtTopDown(20, 80), kRed);
  EXPECT_EQ(frame.AtTopDown(20, 79), kBlack);
  EXPECT_EQ(frame.AtTopDown(20, 0), kBlack);
  EXPECT_EQ(frame.AtTopDown(9, 99), kBlack);
  EXPECT_EQ(frame.AtTopDown(60, 99), kBlack);
}

TEST_F(OffscreenRendererTest, TextureKeepsItsOrientationAndTakesTheTint) {
  // Lower half red, upper half white.
  const Sprite sprite = SpriteOf(MakeImage(8, 8,
                                           [](int, int y) {
                                             // MakeImage counts y from the bottom, so y below 4 is
                                             // the lower half although those rows are stored last.
                                             return y < 4 ? kRed : Pixel{255, 255, 255, 255};
                                           }),
                                 "halves.png");
  ASSERT_TRUE(sprite.IsValid());
  EXPECT_EQ(sprite.nativeSize, (Vec2{8, 8}));
  renderer_->DrawTexture(*sprite.texture, sprite.source, {0, 0, 80, 80}, Color{0, 1, 0, 1}, 0.0f, {});
  renderer_->DrawTexture(*sprite.texture, sprite.source, {100, 0, 80, 80}, Color{1, 1, 1, 0.5f}, 0.0f, {});
  EXPECT_EQ(At(40, 10), kBlack);                   // red times green tint
  EXPECT_EQ(At(40, 70), (Pixel{0, 255, 0, 255}));  // white times green tint
  const Pixel half = At(140, 70);                  // white at half alpha over black
  // Half of 255 is 127.5, and the tolerance of 2 leaves room for rounding in the blend.
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.g, 128, 2);
  EXPECT_NEAR(At(140, 10).r, 128, 2);
  // Green separates the halves: the red lower half has none, while the white upper half has about
  // 128.
  EXPECT_EQ(At(140, 10).g, 0);
}

TEST_F(OffscreenRendererTest, RotationIsCounterClockwiseAboutThePivot) {
  // A bar 60 x 10 pivoting on the middle of its left end, turned a quarter to the left: it points up.
  renderer_->FillRect({100, 20, 60, 10}, Color{1, 0, 0, 1}, 90.0f, {0, 5});
  // The pivot is measured from the rectangle's lower-left corner, so {0, 5} is the screen point
  // (100, 25). After the quarter turn the bar covers about x 95 to 105 and y 25 to 85.
  EXPECT_EQ(At(100, 70), kRed);
  EXPECT_EQ(At(100, 30), kRed);
  EXPECT_EQ(At(130, 25), kBlack);  // where the unrotated bar would be
  EXPECT_EQ(At(100, 12), kBlack);  // it did not turn downwards
}

TEST_F(OffscreenRendererTest, ClipStackIntersectsAndRestores) {
  struct Case {
    const char* name;
    std::vector<Rect> clips;
    Rect expected;
  };
  // Each row lists clips in push order and the area that must remain. In the nested row x 0 to 100
  // meets 50 to 150, leaving 50 to 100; the last row is cut to the output as well.
  const std::vector<Case> cases = {
      {"none", {}, {0, 0, 200, 100}},
      {"one", {{20, 10, 50, 40}}, {20, 10, 50, 40}},
      {"nested overlap", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {50, 50, 50, 50}},
      {"outside the output", {{-50, -50, 100, 100}}, {0, 0, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing again removes the red of the previous case, which would otherwise spoil the black
    // checks.
    renderer_->BeginFrame(Color::Black());
    for (const Rect& clip : c.clips) renderer_->PushClip(clip);
    EXPECT_EQ(renderer_->CurrentClip(), c.expected);
    renderer_->FillRect({0, 0, 200, 100}, Color{1, 0, 0, 1});
    const Image frame = renderer_->Capture();
    const Rect& e = c.expected;
    EXPECT_EQ(frame.AtBottomUp(static_cast<int>(e.x), static_cast<int>(e.y)), kRed);
    // The far edge is exclusive, so the last painted pixel is one less than x + w and y + h.
    EXPECT_EQ(frame.AtBottomUp(static_cast<int>(e.x + e.w) - 1, static_cast<int>(e.y + e.h) - 1), kRed);
    // The pixel just past the edge exists only when the clip ends inside the output; at x + w =
    // 200 there is no column to read.
    if (e.x + e.w < 200) {
      EXPECT_EQ(frame.AtBottomUp(static_cast<int>(e.x + e.w), static_cast<int>(e.y)), kBlack);
    }
    if (e.y + e.h < 100) {
      EXPECT_EQ(frame.AtBottomUp(static_cast<int>(e.x), static_cast<int>(e.y + e.h)), kBlack);
    }
    for (size_t i = 0; i < c.clips.size(); ++i) renderer_->PopClip();
    EXPECT_EQ(renderer_->CurrentClip(), (Rect{0, 0, 200, 100}));
  }
}

TEST_F(OffscreenRendererTest, ClipsThatDoNotMeetDrawNothing) {
  // SDL treats an empty clip rectangle as no clip at all; the renderer must not.
  renderer_->PushClip({0, 0, 50, 50});
  // The first clip ends at x 50 and this one starts at x 100, so nothing is left to draw into.
  renderer_->PushClip({100, 60, 50, 30});
  renderer_->FillRect({0, 0, 200, 100}, Color{1, 0, 0, 1});
  renderer_->FillRoundedRect({0, 0, 200, 100}, 10, Color{1, 0, 0, 1});
  const Image frame = renderer_->Capture();
  // Steps of 9 sample 23 columns and 12 rows, from the first row up to row 99, which is enough to
  // notice a fill that escaped the clip.
  for (int y = 0; y < 100; y += 9) {
    for (int x = 0; x < 200; x += 9) ASSERT_EQ(frame.AtBottomUp(x, y), kBlack) << x << "," << y;
  }
  renderer_->PopClip();
  renderer_->PopClip();
  // The capture starts after the two balanced pops, so the one warning counted can only come from
  // the extra pop.
  LogCapture log;
  renderer_->PopClip();  // unbalanced: a warning, not a crash
  EXPECT_EQ(log.Count(LogLevel::Warning, "PopClip"), 1);
}

TEST_F(OffscreenRendererTest, NineSliceKeepsCornersUnscaled) {
  // 30 x 30: red 10 x 10 corners, blue elsewhere.
  const Sprite sprite = SpriteOf(MakeImage(30, 30,
                                           [](int x, int y) {
                                             const bool cornerX = x < 10 || x >= 20;
                                             const bool cornerY = y < 10 || y >= 20;
                                             return cornerX && cornerY ? kRed : kBlue;
                                           }),
                                 "corners.png");
  // Source and destination borders are both 10, so the corners must stay 10 x 10. Plain stretching
  // of 30 x 30 to 180 x 90 would make them 60 x 30 and turn (11, 11) red.
  renderer_->DrawNineSlice(*sprite.texture, sprite.source, {10, 10, 10, 10}, {0, 0, 180, 90},
                           {10, 10, 10, 10}, Color::White());
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{1, 1}, {8, 8}, {178, 88}, {171, 81}, {1, 88}, {178, 1}}) {
    EXPECT_EQ(At(x, y), kRed) << x << "," << y;
  }
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{11, 11}, {90, 5}, {5, 45}, {90, 45}, {168, 78}}) {
    EXPECT_EQ(At(x, y), kBlue) << x << "," << y;
  }
}

TEST_F(OffscreenRendererTest, NineSliceBordersShrinkWhenTheDestinationIsSmaller) {
  const Sprite sprite =
      SpriteOf(MakeImage(30, 30, [](int x, int) { return x < 10 ? kRed : kBlue; }), "left.png");
  // Borders of 40 + 40 in a 40 wide destination: each gets half.
  renderer_->DrawNineSlice(*sprite.texture, sprite.source, {10, 10, 10, 10}, {0, 0, 40, 40}, {40, 10, 40, 10},
                           Color::White());
  // The halved left border ends at x 20, so the colour changes between 18 and 22. Left at 40 wide
  // it would still be red at 22.
  EXPECT_EQ(At(18, 20), kRed);
  EXPECT_EQ(At(22, 20), kBlue);
  EXPECT_EQ(At(45, 20), kBlack);
}

TEST_F(OffscreenRendererTest, RoundedRectCutsItsCorners) {
  renderer_->FillRoundedRect({10, 10, 100, 60}, 20, Color{1, 0, 0, 1});
  EXPECT_EQ(At(11, 11), kBlack);  // the corner is cut away
  EXPECT_EQ(At(108, 68), kBlack);
  EXPECT_EQ(At(60, 11), kRed);  // edges run straight between the corners
  EXPECT_EQ(At(11, 40), kRed);
  EXPECT_EQ(At(60, 40), kRed);
  // The arc's centre is (30, 30) with radius 20. This pixel is about 19.1 away and is filled,
  // while (11, 11) is about 26.2 away and is cut.
  EXPECT_EQ(At(16, 16), kRed);  // inside the arc
  EXPECT_EQ(At(9, 40), kBlack);
}

TEST_F(OffscreenRendererTest, CaptureSavesAPngThatLoadsBack) {
  renderer_->FillRect({0, 0, 100, 50}, Color{0, 0, 1, 1});
  const Image frame = renderer_->Capture();
  const auto path = dir_ / "shots/frame.png";  // the folder is made on the way
  ASSERT_TRUE(SavePng(frame, path));
  // The temporary file beside the target must not remain after a successful save.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  const std::optional<Image> loaded = LoadImageFile(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 200);
  EXPECT_EQ(loaded->height, 100);
  // PNG is lossless, so the bytes must be identical and not merely close.
  EXPECT_EQ(loaded->rgba, frame.rgba);
  EXPECT_EQ(loaded->AtBottomUp(5, 5), kBlue);
}

TEST_F(OffscreenRendererTest, SavingAnEmptyPictureFails) {
  LogCapture log;
  EXPECT_FALSE(SavePng(Image{}, dir_ / "empty.png"));
  // A refused save returns false, logs exactly one error and leaves no file behind.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "empty.png"));
}

TEST_F(OffscreenRendererTest, SpritesOutliveTheirRendererWithoutCrashing) {
  Sprite kept = SpriteOf(MakeImage(4, 4, [](int, int) { return kRed; }), "kept.png");
  ASSERT_NE(kept.texture->Handle(), nullptr);
  // Destroying the renderer first is the point of the test: the sprite still holds its texture
  // object, whose handle must read as null from then on.
  renderer_.reset();
  EXPECT_EQ(kept.texture->Handle(), nullptr);  // SDL freed it with the renderer; nothing to free twice
}

}  // namespace
}  // namespace engine
