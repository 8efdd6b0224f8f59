/*
 * Builds the queue on the unscaled clock, gives it its save action before any frame can step it,
 * and hands it to a component on a persistent root node.
 */
#include "game/gameplay/savegame/DelaySaver.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

DelaySaver* DelaySaver::Create(const std::string& name, std::function<void()> save) {
  auto queue = std::make_shared<DelaySaveQueue>([] { return engine::Time::UnscaledNowMicros(); });
  queue->SetSave(std::move(save));
  engine::Node* node = engine::SceneSystem::Persistent().CreateRoot(name);
  node->DontDestroyOnLoad();
  return node->AddComponent<DelaySaver>(std::move(queue));
}
