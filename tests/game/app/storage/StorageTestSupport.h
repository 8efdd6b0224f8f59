// Test support: a fresh data folder and stored-settings file per test, and captured warnings.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace mosaro_test {

// Gives each test its own folder (removed afterwards), binds the process-wide stored settings to a
// file inside it and collects warning lines.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("mosaro_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::PlayerPrefs::Open(dir / "prefs.json");
    engine::Log::SetQuiet(true);
    previousSink = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level >= engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink);
    engine::Log::SetQuiet(false);
    engine::PlayerPrefs::Open(dir / "prefs-closed.json");
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::vector<std::string> warnings;
  engine::Log::Sink previousSink;
};

}  // namespace mosaro_test
