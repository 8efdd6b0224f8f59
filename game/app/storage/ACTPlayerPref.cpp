/*
 * Stores scrambled integers in a flat list of alternating keys and values that belongs to a
 * registered owner. Writes copy the owner's list, change the copy and hand it back; reads search
 * the owner's list directly. The calls without a list argument find the owner, then pass its list
 * to the overloads that do the searching and editing.
 */
#include "game/app/storage/ACTPlayerPref.h"

#include "engine/core/Log.h"
#include "game/app/storage/ACT.h"

namespace ACTHelper {
namespace {

// Returns a reference to the pointer, so that SetOwner can assign through it.
IACTPlayerPrefsOwner*& Owner() {
  static IACTPlayerPrefsOwner* owner = nullptr;
  return owner;
}

}  // namespace

void ACTPlayerPref::SetOwner(IACTPlayerPrefsOwner* owner) {
  Owner() = owner;
}

void ACTPlayerPref::SetInt(std::string_view key, int value) {
  SaveValue(key, ACT::Encrypt(value));
}

void ACTPlayerPref::SaveValue(std::string_view key, std::string_view scrambled) {
  IACTPlayerPrefsOwner* owner = Owner();
  if (owner == nullptr) return;
  // A copy, because the owner learns of a change only through SaveACTPlayerPrefs.
  std::vector<std::string> list = owner->ACTPlayerPrefs();
  SaveValue(list, key, scrambled);
  if constexpr (IsDebug) engine::Log::Debug("ACTPlayerPref {} = {}", key, scrambled);
  owner->SaveACTPlayerPrefs(std::move(list));
}

int ACTPlayerPref::GetInt(std::string_view key, int defaultValue) {
  // Checked first because an absent key yields "", which would decrypt to 0 instead of
  // defaultValue.
  if (!HasValue(key)) return defaultValue;
  return ACT::Decrypt(GetValue(key));
}

bool ACTPlayerPref::HasValue(std::string_view key) {
  const IACTPlayerPrefsOwner* owner = Owner();
  return owner != nullptr && HasValue(owner->ACTPlayerPrefs(), key);
}

std::string ACTPlayerPref::GetValue(std::string_view key) {
  const IACTPlayerPrefsOwner* owner = Owner();
  return owner != nullptr ? GetValue(owner->ACTPlayerPrefs(), key) : std::string();
}

bool ACTPlayerPref::HasValue(const std::vector<std::string>& list, std::string_view key) {
  // Key positions are the even ones that still have a value after them.
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    if (list[i] == key) return true;
  }
  return false;
}

std::string ACTPlayerPref::GetValue(const std::vector<std::string>& list, std::string_view key) {
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    if (list[i] == key) return list[i + 1];
  }
  return "";
}

void ACTPlayerPref::SaveValue(std::vector<std::string>& list, std::string_view key,
                              std::string_view scrambled) {
  // A list of odd length (damaged) gets its dangling entry completed first, so pairs stay aligned.
  if (list.size() % 2 != 0) list.emplace_back("0");
  // A damaged list {"a"} is {"a", "0"} by now, so saving "a" finds it and adds no second pair.
  if (!HasValue(list, key)) {
    list.emplace_back(key);
    list.emplace_back("0");
  }
  for (size_t i = 0; i + 1 < list.size(); i += 2) {
    // There is no early exit, so duplicates of a key all get the new text; GetValue reads the
    // first.
    if (list[i] == key) list[i + 1] = std::string(scrambled);
  }
}

}  // namespace ACTHelper
