/*
 * Keeps one GameData in memory and hands it to a SaveGameHelper for storage. Init creates that
 * helper, and until it has run SaveGame does nothing.
 */
#include "game/gameplay/savegame/GameDataService.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Application.h"
#include "game/gameplay/GameConstants.h"

GameDataService* GameDataService::CreateIns() {
  engine::Node* node = engine::SceneSystem::Persistent().CreateRoot("GameDataService");
  node->DontDestroyOnLoad();
  auto* service = node->AddComponent<GameDataService>();
  service->Init(engine::Application::PersistentDataPath().string() +
                std::string(GameConstants::FilePaths::DataGame));
  return service;
}

void GameDataService::Init(const std::filesystem::path& dataGamePath, engine::KeyValueStore* store) {
  _saveGameHelper = store != nullptr ? std::make_unique<SaveGameHelper>("gameplay_data", *store)
                                     : std::make_unique<SaveGameHelper>("gameplay_data");
  // Must precede Get: a moved game is stored under the key Get reads, so the reverse order would
  // miss it on this start.
  _saveGameHelper->MoveOlderFileOnce(dataGamePath);
  _data = _saveGameHelper->Get();
}

void GameDataService::SaveGame() {
  if (!_saveGameHelper) return;
  if (OnSaving) OnSaving(_data);
  _saveGameHelper->Save(_data);
}

void GameDataService::ClearGameData() {
  // Only the flag changes; OnSaving is not called, so it cannot refill the record here.
  _data.HasSaved = false;
  if (_saveGameHelper) _saveGameHelper->Save(_data);
}
