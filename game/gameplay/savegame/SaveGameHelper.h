// Stores the saved game, enciphered, in the key-value store, and moves the older file there once.
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "game/gameplay/savegame/GameData.h"

// Reads and writes the one GameData record under "gameplay_data".
class SaveGameHelper {
 public:
  // The stored-settings flag that marks the older file as moved.
  static constexpr std::string_view MovedFlagKey = "has_move_to_new_gameplay_data_location";

  // A helper on the process-wide stored settings.
  explicit SaveGameHelper(std::string playerPrefKey = "gameplay_data");
  // A helper on a given store (tests, tools).
  SaveGameHelper(std::string playerPrefKey, engine::KeyValueStore& store);

  // Writes the record (JSON, enciphered) and flushes the store; false when the flush failed.
  bool Save(const GameData& data);
  // The stored record; a default one when nothing is stored. A value that cannot be deciphered is
  // kept aside under "<key>.corrupt" and a default record is returned.
  GameData Get();
  // Stores the game of an older file when it holds one (the caller deletes the file).
  void MoveGameDataToPlayerPref(const std::filesystem::path& dataGamePath);
  // The one-time move: when the file exists and the flag is not set, move it, remove the file (or
  // keep it aside when it could not be read), set the flag and flush. True when it ran.
  bool MoveOlderFileOnce(const std::filesystem::path& dataGamePath);

 private:
  engine::KeyValueStore& store();

  std::string _playerPrefKey;
  engine::KeyValueStore* _store = nullptr;  // nullptr: the process-wide store
};
