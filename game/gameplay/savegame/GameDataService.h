// The saved-game service: holds the running game's record and stores it on pause and quit.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "game/gameplay/savegame/GameData.h"
#include "game/gameplay/savegame/SaveGameHelper.h"

// One persistent object. The game screen sets OnSaving while it is shown; every save lets it fill
// the record first.
class GameDataService : public engine::Component {
 public:
  // Creates the persistent object "GameDataService" with the service, initialised on the
  // process-wide stored settings and the data folder's older saved-game file.
  static GameDataService* CreateIns();

  // Fills the record before it is stored (set by the game screen; empty when it is hidden).
  std::function<void(GameData&)> OnSaving;

  // Makes the storage helper on the given store (nullptr: the process-wide one), moves the older
  // file at dataGamePath once, and reads the stored record.
  void Init(const std::filesystem::path& dataGamePath, engine::KeyValueStore* store = nullptr);
  // Whether the record holds a game to restore.
  bool HasSaved() const { return _data.HasSaved; }
  // The current record.
  GameData& GetGameData() { return _data; }
  // Lets OnSaving fill the record, then stores it.
  void SaveGame();
  // Marks the record as holding nothing to restore and stores it at once.
  void ClearGameData();

  void OnApplicationPause(bool paused) override {
    if (paused) SaveGame();
  }
  void OnApplicationQuit() override { SaveGame(); }

 private:
  GameData _data;
  std::unique_ptr<SaveGameHelper> _saveGameHelper;
};
