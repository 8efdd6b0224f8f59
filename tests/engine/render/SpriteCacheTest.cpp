// Sprites from SVG and PNG files: rasterised per size bucket, cached, placeholders for missing files.
#include <gtest/gtest.h>

#include "engine/render/LogCapture.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::MakeImage;
using testing::ScratchDir;

// A panel of 100 x 50 units whose data-nine-slice attribute carries the borders the cache has to
// read back.
constexpr const char* kPanelSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" data-nine-slice="12 8 12 8">)"
    R"(<rect width="100" height="50" rx="12" fill="#3060ff"/></svg>)";

// Each test gets its own renderer and so a fresh cache, which lets load counts and texture counts
// start at zero.
class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = OffscreenRenderer::Create(300, 200);
    ASSERT_NE(renderer_, nullptr);
    svg_ = dir_.Write("panel.svg", kPanelSvg).string();
  }
  SpriteCache& Cache() { return renderer_->Sprites(); }

  ScratchDir dir_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  std::string svg_;
};

TEST_F(SpriteCacheTest, SvgRasterisesOncePerSizeAndReadsTheFileOnce) {
  const Sprite small = Cache().Get(svg_, {100, 50});
  const Sprite large = Cache().Get(svg_, {200, 100});
  ASSERT_TRUE(small.IsValid());
  EXPECT_EQ(small.texture->Width(), 100);
  EXPECT_EQ(small.texture->Height(), 50);
  EXPECT_EQ(large.texture->Width(), 200);
  EXPECT_EQ(large.texture->Height(), 100);
  EXPECT_EQ(small.nativeSize, (Vec2{100, 50}));
  EXPECT_EQ(large.nativeSize, (Vec2{100, 50}));
  // 200 pixels of texture for 100 native units. The native size stays 100 x 50 at whichever size
  // the file is rasterised.
  EXPECT_FLOAT_EQ(large.PixelsPerUnit(), 2.0f);

  const Sprite again = Cache().Get(svg_, {100, 50});
  // 99 of 100 units is a scale of 0.99, which rounds up to the bucket 1.0 and so finds the first
  // texture.
  const Sprite nearby = Cache().Get(svg_, {99, 49});  // same bucket as 100 x 50
  EXPECT_EQ(again.texture, small.texture);
  EXPECT_EQ(nearby.texture, small.texture);
  // Two sizes were rasterised from one reading of the file, so the count of loads must not follow
  // the count of textures.
  EXPECT_EQ(Cache().FileLoads(), 1);
  EXPECT_EQ(Cache().TextureCount(), 2u);
}

TEST_F(SpriteCacheTest, ScaleBucketsAreQuarterOctavesRoundedUp) {
  struct Case {
    float asked;
    float bucket;
  };
  // Neighbouring buckets differ by the fourth root of 2, about 1.1892. 1.01 goes up to 1.1892, and
  // 1.9 lies above 1.6818 and goes to 2. Rounding up means a texture is not enlarged, except past
  // the upper limit of 16; the lower limit is 1/64.
  for (const Case& c : std::vector<Case>{{1.0f, 1.0f},
                                         {0.5f, 0.5f},
                                         {1.01f, 1.189207f},
                                         {1.9f, 2.0f},
                                         {0.0f, 1.0f / 64},
                                         {1000.0f, 16.0f}}) {
    EXPECT_NEAR(SpriteCache::BucketScale(c.asked), c.bucket, 1e-4f) << c.asked;
  }
}

TEST_F(SpriteCacheTest, NineSliceBordersComeFromTheSvgAndFollowTheRasterScale) {
  const Sprite sprite = Cache().GetAtScale(svg_, 2.0f);
  EXPECT_EQ(sprite.borders, (Insets{12, 8, 12, 8}));
  // Borders are kept in the SVG's own units and scaled for the texture: 12 x 2 = 24 and 8 x 2 =
  // 16.
  EXPECT_EQ(sprite.SourceBorders(), (Insets{24, 16, 24, 16}));
  EXPECT_EQ(Cache().Borders(svg_), (Insets{12, 8, 12, 8}));
  const std::string plain =
      dir_.Write("plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)").string();
  // An SVG without the attribute has zero borders on all sides.
  EXPECT_TRUE(Cache().Borders(plain).IsZero());
}

TEST_F(SpriteCacheTest, PngKeepsItsOwnPixelsWhateverTheSize) {
  const auto png = dir_ / "dot.png";
  ASSERT_TRUE(SavePng(MakeImage(6, 3, [](int, int) { return Image::Pixel{1, 2, 3, 255}; }), png));
  const Sprite a = Cache().Get(png.string(), {60, 30});
  const Sprite b = Cache().Get(png.string(), {600, 300});
  // A PNG has a fixed number of pixels, so both requests share one 6 x 3 texture, and the asked
  // size leaves no trace in it.
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(a.texture->Width(), 6);
  EXPECT_EQ(Cache().NativeSize(png.string()), (Vec2{6, 3}));
}

TEST_F(SpriteCacheTest, MissingFileWarnsOnceAndDrawsAPlaceholder) {
  LogCapture log;
  const Sprite first = Cache().Get("sprites/no_such_sprite", {64, 64});
  // The second request asks for another size, yet it must share the placeholder and add no
  // warning.
  const Sprite second = Cache().Get("sprites/no_such_sprite", {128, 128});
  EXPECT_TRUE(first.placeholder);
  EXPECT_TRUE(first.IsValid());
  EXPECT_EQ(first.texture, second.texture);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no_such_sprite"), 1);

  renderer_->BeginFrame(Color::White());
  renderer_->DrawSprite(first, {0, 0, 64, 64}, Color::White(), 1.0f);
  const Image::Pixel p = renderer_->Capture().AtBottomUp(2, 2);
  EXPECT_EQ(p.g, 0);  // magenta or black, never the white background
}

TEST_F(SpriteCacheTest, UnreadableFilesGiveAPlaceholder) {
  LogCapture log;
  const std::string broken = dir_.Write("broken.svg", "<svg this is not svg").string();
  const std::string garbage = dir_.Write("garbage.png", "not a png at all").string();
  EXPECT_TRUE(Cache().Get(broken, {10, 10}).placeholder);
  EXPECT_TRUE(Cache().Get(garbage, {10, 10}).placeholder);
  // Asking for the same bad file again must not warn again: two broken files give two warnings for
  // three requests.
  EXPECT_TRUE(Cache().Get(garbage, {10, 10}).placeholder);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(SpriteCacheTest, EvictionDropsTheLeastRecentlyUsedButHandedOutSpritesStay) {
  const Sprite a = Cache().Get(svg_, {100, 50});   // 20 000 bytes
  const Sprite b = Cache().Get(svg_, {200, 100});  // 80 000 bytes
  Cache().Get(svg_, {100, 50});                    // a is now the most recent
  // The textures take 100 x 50 x 4 = 20000 and 200 x 100 x 4 = 80000 bytes. Dropping the older
  // one, b, brings the total from 100000 to 20000, which fits the budget of 30000.
  Cache().SetByteBudget(30000);
  EXPECT_EQ(Cache().TextureCount(), 1u);
  // Getting the same texture back shows that a stayed in the cache and was not rasterised anew.
  EXPECT_EQ(Cache().Get(svg_, {100, 50}).texture, a.texture);
  EXPECT_NE(b.texture->Handle(), nullptr);  // still drawable by whoever holds it
}

}  // namespace
}  // namespace engine
