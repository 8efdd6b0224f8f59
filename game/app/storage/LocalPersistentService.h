// One record kept in its own file, as JSON, optionally enciphered.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/app/storage/EncryptionUtil.h"
#include "game/app/storage/JsonService.h"

namespace ZUserData {

// The operations of a record store, in slot order.
template <typename T>
class ILocalPersistentService {
 public:
  virtual ~ILocalPersistentService() = default;
  // Reads the file once; a missing or empty file starts a fresh record.
  virtual void Load() = 0;
  // Writes the held record; false when the write failed (the old file is then untouched).
  virtual bool Save() = 0;
  // Starts a fresh record with its first values and writes it.
  virtual void Renew() = 0;
  // The held record; nullptr before Load.
  virtual T* Get() = 0;
  // The held record's compact JSON, never enciphered.
  virtual std::string ToRaw() const = 0;
  // Replaces the record with one parsed from JSON and writes it (throws on bad JSON).
  virtual void SetRaw(std::string_view content) = 0;
};

// Keeps one record of type T in a file. Writes are atomic. A file that exists but cannot be
// deciphered or parsed is kept aside as "<file>.corrupt", a warning is logged and a fresh record
// starts, so one damaged file never stops the game.
template <typename T>
class LocalPersistentService : public ILocalPersistentService<T> {
 public:
  // Fills a new record with its first values.
  using InitDefaultValue = std::function<void(T&)>;

  // A store of the file at fullPath, enciphered when useEncrypt.
  LocalPersistentService(std::filesystem::path fullPath, bool useEncrypt, InitDefaultValue onInitDefaultValue)
      : _fullPath(std::move(fullPath)),
        _useEncrypt(useEncrypt),
        _onInitDefaultValue(std::move(onInitDefaultValue)) {}
  // An enciphered store with no first-value step.
  explicit LocalPersistentService(std::filesystem::path fullPath)
      : LocalPersistentService(std::move(fullPath), true, nullptr) {}

  void Load() override {
    if (_record) return;
    std::error_code ec;
    if (std::filesystem::exists(_fullPath, ec)) {
      _record = readFile();
      if (_record) return;
    }
    Renew();
  }

  bool Save() override {
    if (!_record) return false;
    std::string text = JsonService::ToJson(*_record);
    if (_useEncrypt) text = EncryptionUtil::Encrypt(text);
    if (!engine::files::WriteAtomic(_fullPath, text)) return false;
    ++_writeCount;
    return true;
  }

  void Renew() override {
    _record = std::make_unique<T>();
    if (_onInitDefaultValue) _onInitDefaultValue(*_record);
    Save();
  }

  T* Get() override { return _record.get(); }

  std::string ToRaw() const override { return _record ? JsonService::ToJson(*_record) : std::string(); }

  void SetRaw(std::string_view content) override {
    _record = std::make_unique<T>(JsonService::ToObject<T>(content));
    Save();
  }

  // The file behind the store.
  const std::filesystem::path& Path() const { return _fullPath; }
  // Successful writes since the store was made (diagnostics, and tests that count writes).
  int WriteCount() const { return _writeCount; }

 private:
  // The record in the file; nothing when it is empty (a fresh one is due) or unreadable (the file
  // was kept aside).
  std::unique_ptr<T> readFile() {
    const auto text = engine::files::ReadAll(_fullPath);
    try {
      if (!text) throw std::runtime_error("cannot read the file");
      const std::string json = _useEncrypt ? EncryptionUtil::Decrypt(*text) : *text;
      if (json.empty()) return nullptr;
      return std::make_unique<T>(JsonService::ToObject<T>(json));
    } catch (const std::exception& e) {
      // The reason never includes the key or the content.
      engine::Log::Warning("Record file {} unreadable ({}); kept aside, starting a fresh record",
                           _fullPath.string(), e.what());
      engine::files::KeepAside(_fullPath);
      return nullptr;
    }
  }

  std::filesystem::path _fullPath;
  bool _useEncrypt;
  InitDefaultValue _onInitDefaultValue;
  std::unique_ptr<T> _record;
  int _writeCount = 0;
};

}  // namespace ZUserData
