// Test helpers: the shipped asset folder, a scratch asset folder, and a catalogue loaded once.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/app/catalog/DataService.h"

namespace catalogtest {

// The asset folder of the source tree.
inline std::filesystem::path ShippedAssets() {
  return std::filesystem::path(MOSARO_SOURCE_DIR) / "assets";
}

// Points the resources at the shipped assets for the life of the object.
class ShippedAssetsScope {
 public:
  ShippedAssetsScope() : previous_(engine::Resources::Root()) { engine::Resources::SetRoot(ShippedAssets()); }
  ~ShippedAssetsScope() { engine::Resources::SetRoot(previous_); }

 private:
  std::filesystem::path previous_;
};

// A catalogue loaded at once from the shipped assets (shared by the content tests).
inline Data::DataService& ShippedCatalogue() {
  static Data::DataService* service = [] {
    ShippedAssetsScope scope;
    auto* s = new Data::DataService();
    s->LoadAllNow();
    return s;
  }();
  return *service;
}

// A scratch asset folder, removed afterwards; resources point at it while it lives.
class ScratchAssets {
 public:
  ScratchAssets() : previous_(engine::Resources::Root()) {
    root_ = std::filesystem::temp_directory_path() /
            ("mosaro_catalog_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::Resources::SetRoot(root_);
  }
  ~ScratchAssets() {
    engine::Resources::SetRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  // Writes a file below the folder.
  void Write(std::string_view name, std::string_view content) const {
    ASSERT_TRUE(engine::files::WriteAtomic(root_ / name, content));
  }
  // Copies a shipped file into the folder under the same name.
  void CopyShipped(std::string_view name) const {
    const auto text = engine::files::ReadAll(ShippedAssets() / name);
    ASSERT_TRUE(text.has_value()) << name;
    Write(name, *text);
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

}  // namespace catalogtest
