// The scene stack as the headless state dump shows it.
#pragma once

#include <string_view>

#include "game/app/scenes/SceneType.h"

namespace ZZ {

// The name of a scene type as it appears in dumps ("VIEW_FULL_SCREEN", ...).
std::string_view SceneTypeName(ZZ::SceneType type);
// Makes the dump's "scenes" (the stack, bottom first, with each scene's type) and
// "current_scene" come from the scene stack.
void RegisterSceneStackDump();

}  // namespace ZZ
