// A picture made at run time, shown by a UiImage: its pixels land the right way up, and it draws
// nothing once the renderer that made its texture is gone.
#include "UiFixture.h"
#include "engine/render/SpriteCache.h"

namespace {

using engine::Image;
using engine::Node;
using engine::Vec2;
using uitest::UiFixture;

const Image::Pixel kRed{255, 0, 0, 255};
const Image::Pixel kGreen{0, 255, 0, 255};
const Image::Pixel kBlue{0, 0, 255, 255};
const Image::Pixel kWhite{255, 255, 255, 255};

// A 2 x 2 picture, top row red and green, bottom row blue and white (rows stored top first).
Image Quadrants() {
  Image image;
  image.width = 2;
  image.height = 2;
  image.rgba.reserve(16);
  for (const Image::Pixel& p : {kRed, kGreen, kBlue, kWhite}) {
    image.rgba.push_back(p.r);
    image.rgba.push_back(p.g);
    image.rgba.push_back(p.b);
    image.rgba.push_back(p.a);
  }
  return image;
}

// The pixel under a canvas point of the last frame.
Image::Pixel PixelAt(engine::Renderer& r, Vec2 canvasPoint) {
  const Image picture = r.Capture();
  const Vec2 p = engine::CanvasSpace::CanvasToScreen(canvasPoint);
  return picture.AtBottomUp(static_cast<int>(p.x), static_cast<int>(p.y));
}

using DirectSprite = UiFixture;

TEST_F(DirectSprite, PictureDrawsItsPixelsUprightAndSetsTheNativeSize) {
  UseRenderer(400, 400);
  const engine::Sprite sprite = renderer->Sprites().FromImage(Quadrants());
  ASSERT_TRUE(sprite.IsValid());
  EXPECT_EQ(sprite.nativeSize, (Vec2{2, 2}));

  engine::UiImage* image = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    Node* node = canvas->CreateChild("Picture");
    image = node->AddComponent<engine::UiImage>();
    image->SetDirectSprite(sprite);
    image->SetNativeSize();
  });
  EXPECT_EQ(image->GetNode()->Size(), (Vec2{2, 2}));
  image->GetNode()->SetSize({200, 200});
  Frame();
  // Sample inside each quadrant, away from the bilinear blend along the middle.
  EXPECT_EQ(PixelAt(*renderer, {-80, 80}), kRed);
  EXPECT_EQ(PixelAt(*renderer, {80, 80}), kGreen);
  EXPECT_EQ(PixelAt(*renderer, {-80, -80}), kBlue);
  EXPECT_EQ(PixelAt(*renderer, {80, -80}), kWhite);

  image->ClearDirectSprite();  // back to a plain colour image
  image->SetColor({0, 0, 0, 1});
  Frame();
  EXPECT_EQ(PixelAt(*renderer, {-80, 80}), (Image::Pixel{0, 0, 0, 255}));
}

TEST_F(DirectSprite, PictureOfAGoneRendererDrawsNothing) {
  UseRenderer(400, 400);
  const engine::Sprite sprite = renderer->Sprites().FromImage(Quadrants());
  ASSERT_TRUE(sprite.IsValid());
  UseRenderer(400, 400);  // the first renderer is destroyed; the image still holds its texture

  Load([&](engine::Scene&, Node* canvas) {
    Node* node = canvas->CreateChild("Picture");
    node->SetSize({200, 200});
    node->AddComponent<engine::UiImage>()->SetDirectSprite(sprite);
  });
  Frame();
  const Image::Pixel background = PixelAt(*renderer, {180, 180});
  EXPECT_EQ(PixelAt(*renderer, {-80, 80}), background);
  EXPECT_EQ(PixelAt(*renderer, {80, -80}), background);
}

TEST_F(DirectSprite, EmptyOrShortPictureGivesNoSprite) {
  UseRenderer(40, 40);
  Image shortBytes = Quadrants();
  shortBytes.rgba.resize(8);
  EXPECT_FALSE(renderer->Sprites().FromImage(Image{}).IsValid());
  EXPECT_FALSE(renderer->Sprites().FromImage(shortBytes).IsValid());
}

}  // namespace
