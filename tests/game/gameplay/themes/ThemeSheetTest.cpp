// Every shipped theme drawn as a small game screen (board, placed cells, tray, score) in day and
// night mode, through the same look rules the game screen uses. The sheets are written next to the
// test binary for people to look at; the test fails when two themes draw alike.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/blocks/BlockHelper.h"
#include "game/gameplay/themes/ThemeLook.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/app/catalog/CatalogTestSupport.h"

namespace {

using Profile::EThemeColor;
using Themes::ImageLook;

constexpr float BoardW = 250, BoardH = 600;  // one theme's panel on the sheet
constexpr int Columns = 4;

engine::UiImage* image(engine::Node* parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                       const ImageLook& look) {
  engine::Node* node = parent->CreateChild(name);
  node->SetSize(size);
  node->SetAnchoredPosition(pos);
  auto* img = node->AddComponent<engine::UiImage>(look.Sprite, look.Color);
  node->SetActive(look.Visible);
  return img;
}

// A cell of a type at a position, with its overlay.
void cell(engine::Node* parent, const Themes::ThemeLook& look, int type, bool onBoard, engine::Vec2 pos, float size) {
  const Themes::CellLook c = look.Cell(type, onBoard, "sprites/cells/cell.svg");
  engine::UiImage* body = image(parent, "Cell", pos, {size, size}, c.Background);
  image(body->GetNode(), "Overlay", {0, 0}, {size, size}, c.Overlay);
}

// One theme's small game screen.
void drawPanel(engine::Node* parent, const Data::Theme& theme, EThemeColor mode, engine::Vec2 centre) {
  const Themes::ThemeLook look(theme, mode);
  engine::Node* panel = parent->CreateChild(theme.Id);
  panel->SetSize({BoardW, BoardH});
  panel->SetAnchoredPosition(centre);
  const Themes::BoardBackgroundLook bg = look.BoardBackground(false);
  image(panel, "Background", {0, 0}, {BoardW, BoardH}, bg.Background);
  image(panel, "Overlay", {0, 0}, {BoardW, BoardH}, bg.Overlay);
  image(panel, "BackgroundFull", {0, 0}, {BoardW, BoardH}, bg.BackgroundFull);

  auto* score = panel->CreateChild("Score")->AddComponent<engine::Label>("1,250", 44.0f, look.ScoreTextColor());
  score->GetNode()->SetSize({BoardW, 60});
  score->GetNode()->SetAnchoredPosition({0, 235});
  score->SetFont(engine::FontId::Display);
  auto* best = panel->CreateChild("Best")->AddComponent<engine::Label>(theme.Name, 24.0f, look.BestScoreColor());
  best->GetNode()->SetSize({BoardW, 40});
  best->GetNode()->SetAnchoredPosition({0, 275});

  // The board: ten rows of tiles, the lower rows partly filled.
  const float pitch = 23.0f, size = 21.5f;
  const engine::Vec2 origin{-4.5f * pitch, 4.5f * pitch + 60.0f};
  image(panel, "CustomBoard", {0, 60}, {10 * pitch + 14, 10 * pitch + 14}, bg.CustomBoard);
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      const engine::Vec2 p{origin.x + c * pitch, origin.y - r * pitch};
      image(panel, "Tile", p, {size, size}, look.Tile());
      if (r >= 5 && (r * 7 + c * 3) % 5 != 0) cell(panel, look, (r * 10 + c) % 23, true, p, size);
    }
  }
  // The tray: its backdrop and three offered blocks.
  image(panel, "Tray", {0, -200}, {BoardW - 16, 150}, look.TrayBackdrop());
  const int offered[3] = {17, 9, 2};
  for (int k = 0; k < 3; ++k) {
    const auto matrix = BlockHelper::CloneBlockMatrix(offered[k]);
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        if (matrix[i][j] == 0) continue;
        cell(panel, look, offered[k], false, {-78.0f + k * 78.0f + (j - 1) * 19.0f, -190.0f - i * 19.0f}, 17.5f);
      }
    }
  }
}

class ThemeSheetTest : public uitest::UiFixture {};

TEST_F(ThemeSheetTest, EveryThemeDrawsItsOwnLookInBothModes) {
  catalogtest::ShippedAssetsScope assets;
  const auto& themes = catalogtest::ShippedCatalogue().ThemesData();
  ASSERT_EQ(themes.size(), 12u);
  UseRenderer(1080, 1920);
  for (EThemeColor mode : {EThemeColor::Light, EThemeColor::Night}) {
    Load([&](engine::Scene&, engine::Node* canvas) {
      canvas->AddComponent<engine::UiImage>("", engine::Color::FromHex("101010"));
      for (size_t i = 0; i < themes.size(); ++i) {
        const float x = (static_cast<float>(i % Columns) - 1.5f) * (BoardW + 15);
        const float y = 640.0f - static_cast<float>(i / Columns) * (BoardH + 30);
        drawPanel(canvas, themes[i], mode, {x, y});
      }
    });
    Frames(2);
    const engine::Image shot = renderer->Capture();
    const std::string name = mode == EThemeColor::Light ? "theme_sheet_day.png" : "theme_sheet_night.png";
    ASSERT_TRUE(engine::SavePng(shot, std::filesystem::current_path() / name));

    // A coarse signature of each panel: mean colours of a 5 x 8 grid of patches.
    std::vector<std::vector<double>> signatures;
    for (size_t i = 0; i < themes.size(); ++i) {
      const int left = 540 + static_cast<int>((static_cast<float>(i % Columns) - 1.5f) * (BoardW + 15) - BoardW / 2);
      const int top = 960 - static_cast<int>(640.0f - static_cast<float>(i / Columns) * (BoardH + 30) + BoardH / 2);
      std::vector<double> sig;
      for (int py = 0; py < 8; ++py) {
        for (int px = 0; px < 5; ++px) {
          double sum[3] = {0, 0, 0};
          int n = 0;
          for (int y = top + py * 75; y < top + (py + 1) * 75; y += 3) {
            for (int x = left + px * 50; x < left + (px + 1) * 50; x += 3) {
              const auto p = shot.AtTopDown(x, y);
              sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
              ++n;
            }
          }
          for (double s : sum) sig.push_back(s / n);
        }
      }
      signatures.push_back(sig);
    }
    for (size_t a = 0; a < themes.size(); ++a) {
      for (size_t b = a + 1; b < themes.size(); ++b) {
        double d = 0;
        for (size_t k = 0; k < signatures[a].size(); ++k) d += std::abs(signatures[a][k] - signatures[b][k]);
        d /= static_cast<double>(signatures[a].size());
        // Mean difference per channel and patch, 0..255: a theme drawn with another's colours or
        // falling back to the default look comes out near 0; the closest shipped pair is above 5.
        EXPECT_GT(d, 4.0) << themes[a].Name << " and " << themes[b].Name << " look alike ("
                           << (mode == EThemeColor::Light ? "day" : "night") << ")";
      }
    }
  }
}

}  // namespace
