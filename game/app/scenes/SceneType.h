// The kinds of scene on the stack and the command that opens one.
#pragma once

#include <cstdint>
#include <memory>

namespace ZZ {

class Data;

// How a scene was opened; decides what it replaces or covers.
enum class SceneType : int32_t {
  DEFAULT = 0,           // arrived without a command: the first scene
  SCENE = 1,             // full screen that hides (but keeps loaded) what was below it
  SCENE_CLEAR_ALL = 2,   // full screen that unloads everything else
  POPUP = 3,             // covers the stack, with a dark background behind it
  VIEW = 4,              // covers part of the stack
  VIEW_FULL_SCREEN = 5,  // covers the whole screen; the screen below is deactivated while it shows
  LOADING = 6,           // the loading overlay, outside the stack
  TAB = 7,               // the tab bar, outside the stack
};

// A position in the world; screens are always opened at the origin in this game.
struct ScenePosition {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// The command for one scene: how to open it and with what.
struct SceneData {
  ZZ::SceneType SceneType = ZZ::SceneType::DEFAULT;  // kind of opening
  ScenePosition Position;                            // where the scene's object is placed
  std::shared_ptr<ZZ::Data> Data;                    // argument handed to the controller, or none
  bool HasAnimation = false;                         // whether the show runs the scene's animation
  int32_t MinDepth = 0;                              // first canvas sorting order
  bool InStack = false;                              // whether the controller is pushed on the stack

  SceneData() = default;
  SceneData(ZZ::SceneType sceneType, ScenePosition position, std::shared_ptr<ZZ::Data> data,
            bool hasAnimation, int32_t minDepth, bool inStack)
      : SceneType(sceneType),
        Position(position),
        Data(std::move(data)),
        HasAnimation(hasAnimation),
        MinDepth(minDepth),
        InStack(inStack) {}
};

}  // namespace ZZ
