/*
 * Keeps a random id and a tracking flag in one JSON record. Read returns the stored record or
 * makes a new one, and SetLimitAdTracking starts from that result to rewrite the flag.
 * RequestAsync runs the same Read on its own thread and posts the answer to the main-thread queue.
 */
#include "platform/device/AdvertisingId.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"

namespace platform::device {
namespace {

// A random version-4 UUID, the shape advertising ids have.
std::string NewId() {
  // Forces the version digit to 4: low bits 0xABCD are masked to 0x0BCD and become 0x4BCD.
  const uint64_t high = (engine::Random::Global().Next() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
  // Forces the top two bits to binary 10, the UUID variant: a top byte of 0xFF becomes 0xBF.
  const uint64_t low = (engine::Random::Global().Next() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                     low >> 48, low & 0xFFFFFFFFFFFFULL);
}

bool Write(const std::filesystem::path& file, const AdvertisingInfo& info) {
  const nlohmann::json json = {{"id", info.id}, {"limit_ad_tracking", info.limitAdTracking}};
  return engine::files::WriteAtomic(file, json.dump());
}

}  // namespace

AdvertisingInfo AdvertisingId::Read(const std::filesystem::path& dataFolder) {
  const auto file = dataFolder / kFileName;
  if (const auto text = engine::files::ReadAll(file)) {
    // With exceptions turned off, broken JSON gives a discarded value that is_object() rejects, so
    // it is handled like a record without an id.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object() && json.contains("id") && json["id"].is_string() &&
        !json["id"].get<std::string>().empty()) {
      AdvertisingInfo info;
      info.id = json["id"].get<std::string>();
      info.limitAdTracking = json.value("limit_ad_tracking", false);
      return info;
    }
    engine::Log::Warning("Advertising id: unreadable record kept aside");
    engine::files::KeepAside(file);
  }
  AdvertisingInfo info{NewId(), false, ""};
  // The new id is returned even when storing it failed, so the caller has to look at error to know
  // that it may not last.
  if (!Write(file, info)) info.error = "the advertising id could not be stored";
  return info;
}

bool AdvertisingId::SetLimitAdTracking(const std::filesystem::path& dataFolder, bool limited) {
  AdvertisingInfo info = Read(dataFolder);
  info.limitAdTracking = limited;
  return Write(dataFolder / kFileName, info);
}

void AdvertisingId::RequestAsync(const std::filesystem::path& dataFolder,
                                 std::function<void(AdvertisingInfo)> callback) {
  std::thread([dataFolder, callback = std::move(callback)]() mutable {
    AdvertisingInfo info;
    try {
      info = Read(dataFolder);
    } catch (const std::exception& e) {
      // An exception leaving the thread would end the program, so it is turned into an answer with
      // an empty id.
      info = {"", false, e.what()};
    }
    engine::MainThreadQueue::Post(
        [callback = std::move(callback), info = std::move(info)]() { callback(info); });
  }).detach();
}

}  // namespace platform::device
