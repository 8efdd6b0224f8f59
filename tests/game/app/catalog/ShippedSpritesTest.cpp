// Every shipped SVG sprite rasterises (the engine draws them through SDL_image).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "game/app/catalog/CatalogTestSupport.h"

namespace {

TEST(ShippedSpritesTest, EverySvgRasterises) {
  int count = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(catalogtest::ShippedAssets() / "sprites")) {
    if (entry.path().extension() != ".svg") continue;
    ++count;
    SDL_Surface* surface = IMG_Load(entry.path().c_str());
    // Stops at the first file that fails, since the surface is dereferenced next.
    ASSERT_NE(surface, nullptr) << entry.path() << ": " << IMG_GetError();
    EXPECT_GT(surface->w, 0);
    EXPECT_GT(surface->h, 0);
    // IMG_Load hands the surface over to the caller, so each one is freed here.
    SDL_FreeSurface(surface);
  }
  // Without this, a folder with no SVG files would pass with nothing checked.
  EXPECT_GT(count, 0);
}

}  // namespace
