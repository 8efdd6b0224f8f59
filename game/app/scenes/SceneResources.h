// The objects the scene stack makes from its resources: the fade shield, its supporter and the
// popup backgrounds.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Node;
}  // namespace engine

namespace ZZ {

class SceneTransition;
class SceneManagerSupporter;

// Sorting order of the fade shield's canvas: above every screen, below the loading overlay (99),
// so that a spinner stays visible through a fade.
inline constexpr int kTransitionSortingOrder = 98;

// Builds the object "SceneTransition" (full-screen black image, the two fade clips), kept across
// scene changes and inactive until first needed.
SceneTransition* CreateSceneTransition();
// Builds the object "SceneManagerSupporter", kept across scene changes, with its audio listener.
SceneManagerSupporter* CreateSceneManagerSupporter();
// Puts a "Shield" background of a colour behind everything on a canvas (its first child,
// stretched 2 units past each edge).
engine::Node* CreatePopupShield(engine::Canvas& canvas, engine::Color color);

}  // namespace ZZ
