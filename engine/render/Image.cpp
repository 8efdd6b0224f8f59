/*
 * Reads pixels out of an in-memory picture and moves pictures to and from files through SDL
 * surfaces. Loading turns whatever SDL_image decodes into tightly packed RGBA, and the pixel
 * lookups and PNG writing rely on that same layout. Both lookups end in one bounds check.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

Image::Pixel Image::AtTopDown(int x, int row) const {
  if (x < 0 || row < 0 || x >= width || row >= height) return {0, 0, 0, 0};
  // Four bytes per pixel: in a picture 10 wide, x 3 in row 2 starts at byte (2 * 10 + 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Image::Pixel Image::AtBottomUp(int x, int y) const {
  // With height 5, y 1 reads stored row 3; a y outside the picture maps to a row outside it.
  return AtTopDown(x, height - 1 - y);
}

bool SavePng(const Image& image, const fs::path& path) {
  // The surface below borrows the buffer without knowing its length, so a short buffer must be
  // refused here.
  if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    Log::Error("Cannot save an empty picture to {}", path.string());
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // SDL only reads the pixels; the cast drops the const its C interface lacks.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error("Cannot save {}: {}", path.string(), SDL_GetError());
    return false;
  }
  // Written next to the target, so a failed write leaves an existing picture as it was.
  fs::path temporary = path;
  temporary += ".tmp";
  const bool written = IMG_SavePNG(surface, temporary.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!written) {
    Log::Error("Cannot save {}: {}", path.string(), IMG_GetError());
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    // The message is taken first because the removal below overwrites ec.
    Log::Error("Cannot save {}: {}", path.string(), ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

std::optional<Image> LoadImageFile(const fs::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    // Copied row by row because SDL may pad rows, making pitch larger than width * 4.
    std::memcpy(image.rgba.data() + static_cast<size_t>(row) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
