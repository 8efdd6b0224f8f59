/*
 * Stores the record as enciphered JSON under one key and reads it back by the reverse path. The
 * one-time move sends a legacy file's game through the same Save, so Get needs to know only the
 * current layout.
 */
#include "game/gameplay/savegame/SaveGameHelper.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/app/storage/EncryptionUtil.h"

SaveGameHelper::SaveGameHelper(std::string playerPrefKey) : _playerPrefKey(std::move(playerPrefKey)) {}

SaveGameHelper::SaveGameHelper(std::string playerPrefKey, engine::KeyValueStore& store)
    : _playerPrefKey(std::move(playerPrefKey)), _store(&store) {}

engine::KeyValueStore& SaveGameHelper::store() {
  return _store != nullptr ? *_store : engine::PlayerPrefs::Store();
}

bool SaveGameHelper::Save(const GameData& data) {
  store().SetString(_playerPrefKey, ZUserData::EncryptionUtil::Encrypt(GameData::ToJson(data)));
  return store().Save();
}

GameData SaveGameHelper::Get() {
  const std::string cipherText = store().GetString(_playerPrefKey);
  if (cipherText.empty()) return GameData{};
  const auto text = ZUserData::EncryptionUtil::TryDecrypt(cipherText);
  if (!text) {
    engine::Log::Warning("Saved game under {} cannot be deciphered; kept aside, nothing to restore",
                         _playerPrefKey);
    // The copy is made before the key is deleted, so the value survives while the next Get finds
    // nothing under the key and returns a default record.
    store().SetString(_playerPrefKey + ".corrupt", cipherText);
    store().DeleteKey(_playerPrefKey);
    store().Save();
    return GameData{};
  }
  return GameData::FromJson(*text);
}

void SaveGameHelper::MoveGameDataToPlayerPref(const std::filesystem::path& dataGamePath) {
  const auto text = engine::files::ReadAll(dataGamePath);
  // Thrown for MoveOlderFileOnce to catch, which then keeps the file aside.
  if (!text) throw std::runtime_error("cannot read the file");
  // A normal return counts as success, here and when HasSaved is false, so the caller removes the
  // file although nothing was stored.
  if (text->empty()) return;
  const GameData data = GameData::FromLegacyJson(ZUserData::EncryptionUtil::Decrypt(*text));
  if (!data.HasSaved) return;
  Save(data);
}

bool SaveGameHelper::MoveOlderFileOnce(const std::filesystem::path& dataGamePath) {
  std::error_code ec;
  // When the file is absent the flag stays unset, so one that appears later is still moved.
  if (!std::filesystem::exists(dataGamePath, ec) || store().GetInt(MovedFlagKey, 0) > 0) return false;
  try {
    MoveGameDataToPlayerPref(dataGamePath);
    std::filesystem::remove(dataGamePath, ec);
  } catch (const std::exception& e) {
    // An unreadable older game is kept aside rather than deleted; the move is still not retried.
    engine::Log::Warning("Older saved game {} unreadable ({}); kept aside", dataGamePath.string(), e.what());
    engine::files::KeepAside(dataGamePath);
  }
  store().SetInt(MovedFlagKey, 1);
  store().Save();
  return true;
}
