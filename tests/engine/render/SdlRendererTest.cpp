// The window backend draws the same pixels as the offscreen one when both draw in software.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

// One frame that touches every kind of draw call.
Image DrawScene(Renderer& renderer, const std::string& svg) {
  renderer.BeginFrame(Color{0.1f, 0.2f, 0.3f, 1});
  renderer.FillRect({5, 5, 60, 30}, Color{1, 0, 0, 1});
  // The turn and the half alpha bring rotation and blending into the comparison.
  renderer.FillRect({80, 20, 40, 10}, Color{0, 1, 0, 0.5f}, 30.0f, {20, 5});
  renderer.FillRoundedRect({10, 50, 100, 60}, 15, Color{1, 1, 0, 1});
  const Sprite sprite = renderer.Sprites().Get(svg, {48, 48});
  renderer.DrawSpriteRotated(sprite, {130, 60, 48, 48}, Color{0.5f, 0.8f, 1, 1}, -20.0f, {24, 24});
  // The clip cuts whatever the text draws beyond x 90 and has to be popped again so that the clip
  // stack is left balanced.
  renderer.PushClip({0, 120, 90, 40});
  renderer.DrawText(renderer.Texts().Get(FontId::Display, 30, "Score 42"), {4, 124}, Color::White());
  renderer.PopClip();
  // Pixels are read before the caller presents, because SDL doesn't promise the back buffer's
  // content after a present.
  return renderer.Capture();
}

TEST(SdlRendererTest, SoftwareWindowMatchesOffscreenPixels) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 200, 160, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  testing::ScratchDir dir;
  const std::string svg =
      dir.Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                           R"(<circle cx="5" cy="5" r="4" fill="#fff"/></svg>)")
          .string();
  {
    // The inner block ends the renderers' lives before SDL_DestroyWindow runs below; a renderer
    // must not outlive the window it draws to. Passing true asks for software drawing, which the
    // pixel comparison depends on.
    auto windowRenderer = SdlRenderer::Create(window, true);
    ASSERT_NE(windowRenderer, nullptr);
    EXPECT_TRUE(windowRenderer->IsSoftware());
    EXPECT_EQ(windowRenderer->OutputSize(), (PixelSize{200, 160}));
    auto offscreen = OffscreenRenderer::Create(200, 160);
    const Image a = DrawScene(*windowRenderer, svg);
    const Image b = DrawScene(*offscreen, svg);
    windowRenderer->Present();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    int different = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const Image::Pixel p = a.AtBottomUp(x, y);
        const Image::Pixel q = b.AtBottomUp(x, y);
        // The window's framebuffer may carry no alpha; colours must match.
        if (p.r != q.r || p.g != q.g || p.b != q.b) {
          // Only the first mismatch is reported with its place; the rest are counted, so a broken
          // frame doesn't print thousands of failures.
          if (different++ == 0) ADD_FAILURE() << "first difference at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(different, 0);
    // Two equally blank frames would also match, so one pixel inside the red rectangle is checked
    // by colour. Its own alpha is used as the expected one, which leaves alpha out of the check.
    EXPECT_EQ(a.AtBottomUp(10, 10), (Image::Pixel{255, 0, 0, a.AtBottomUp(10, 10).a}));
  }
  SDL_DestroyWindow(window);
  // Balances the SDL_InitSubSystem call at the top, as SDL counts these per subsystem.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlRendererTest, NoWindowMeansNoRenderer) {
  EXPECT_EQ(SdlRenderer::Create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
