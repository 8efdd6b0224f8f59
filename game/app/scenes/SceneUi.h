// The few UI-layer calls the scene stack makes: canvas orders, image colours, the one input
// dispatcher and the back key. Kept in one place so the stack's logic stays independent of widgets.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Node;
}  // namespace engine

namespace ZZ::SceneUi {

// A canvas's sorting order.
int32_t SortingOrder(const engine::Canvas& canvas);
// Sets a canvas's sorting order.
void SetSortingOrder(engine::Canvas& canvas, int32_t order);
// Colours the image on a node.
void SetImageColor(engine::Node& node, engine::Color color);
// Records whether the screen holding the input dispatcher wants it on.
void SetDispatcherOn(bool on);
// Applies "on, unless a shield or the loading overlay is up" to the engine's input dispatcher.
void RefreshInput();
// Whether the engine's input dispatcher currently takes input.
bool InputEnabled();
// Whether the back key was pressed in this frame.
bool BackKeyPressedThisFrame();
// Forgets what screens asked of the dispatcher and switches it back on (stack teardown).
void ResetInput();

}  // namespace ZZ::SceneUi
