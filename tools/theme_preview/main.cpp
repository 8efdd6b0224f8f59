// Renders every shipped theme, day and night, as a small board with placed cells and a tray, into
// one PNG sheet, so that palettes can be judged side by side without running the game.
//
//   theme_preview [output.png] [asset-folder]
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/storage/Resources.h"
#include "game/app/catalog/DataService.h"

namespace {

constexpr int kPanelW = 300;
constexpr int kPanelH = 420;
// An even count keeps the day and night panels of a theme next to each other in one row, three
// themes per row.
constexpr int kColumns = 6;
constexpr int kBoard = 6;  // cells per side of the miniature board

// A miniature position: which block type sits in each cell (-1 empty), a few shapes of every family.
constexpr int kCells[kBoard][kBoard] = {{17, 17, -1, 4, 4, 4},  {17, 17, 9, -1, 18, 18},
                                        {-1, 9, 9, 13, 18, 18}, {1, 1, -1, 13, 13, 13},
                                        {19, 19, 19, -1, 0, 2}, {19, -1, 3, 3, 3, 2}};
constexpr int kTray[3] = {5, 14, 20};

// An empty path draws nothing, so callers can pass a theme's optional sprites unchecked. The
// sprite is requested at the destination size.
void DrawSpriteIn(engine::Renderer& r, const std::string& path, const engine::Rect& dst, engine::Color tint) {
  if (path.empty()) return;
  const engine::Sprite sprite = r.Sprites().Get(path, {dst.w, dst.h});
  r.DrawSprite(sprite, dst, tint, 1.0f);
}

// A theme with its own block sprites uses them untinted and returns early; otherwise one shared
// sprite is tinted with the type's colour. The type must not be negative, so empty cells are
// filtered out by the caller.
void DrawCell(engine::Renderer& r, const Data::Theme& t, int type, bool onBoard, bool day,
              const engine::Rect& dst) {
  if (!t.Blocks.empty()) {
    const auto& list = onBoard ? t.Blocks2 : t.Blocks;
    // The modulo lets a short list serve every type: with 5 sprites, type 17 uses entry 17 % 5 =
    // 2.
    DrawSpriteIn(r, list[static_cast<size_t>(type) % list.size()], dst, engine::Color::White());
    return;
  }
  DrawSpriteIn(r, t.Background.SpriteBlock, dst, t.BlockColor(type));
  // Drawn after the tinted block so that it lies on top, and only by day for a non-zero background
  // type.
  if (t.Background.Type != 0 && day) DrawSpriteIn(r, t.Background.SpriteOverlay, dst, engine::Color::White());
}

void DrawPanel(engine::Renderer& r, const Data::Theme& t, bool day, float x0, float y0) {
  const auto& b = t.Background;
  const engine::Rect panel{x0, y0, kPanelW, kPanelH};
  const engine::Color plain = day ? b.BackgroundLight : b.BackgroundNight;
  // Type 0 gets the plain colour only, types 1 and 3 the sprite only, and type 2 both. The fill
  // has to come first or it would cover the sprite.
  if (b.Type == 0 || b.Type == 2) r.FillRect(panel, plain);
  if (b.Type == 1 || b.Type == 3) DrawSpriteIn(r, b.SpriteBackground, panel, engine::Color::White());
  if (b.Type == 2) DrawSpriteIn(r, b.SpriteBackground, panel, engine::Color::White());

  const float boardSize = 250, pad = 8;
  const engine::Rect board{x0 + (kPanelW - boardSize) / 2, y0 + 130, boardSize, boardSize};
  if (b.EnableCustomBoard) DrawSpriteIn(r, b.SpriteCustomBoard, board, engine::Color::White());
  // (250 - 16) / 6 gives cells of 39 units.
  const float pitch = (boardSize - 2 * pad) / kBoard;
  const engine::Color grid = day ? b.GridColorLight : b.GridColorNight;
  for (int row = 0; row < kBoard; ++row) {
    for (int col = 0; col < kBoard; ++col) {
      // Row 0 of the table gets the largest y: its offset within the board is 250 - 8 - 39 = 203,
      // while row 5 ends at 8.
      const engine::Rect cell{board.x + pad + col * pitch, board.y + board.h - pad - (row + 1) * pitch, pitch,
                              pitch};
      // The grid tile goes under every cell, filled or not, so it must be drawn before the block.
      DrawSpriteIn(r, b.SpriteGridTile, cell, grid);
      if (kCells[row][col] >= 0) DrawCell(r, t, kCells[row][col], true, day, cell);
    }
  }
  // Tray: the backdrop takes the mode's grid colour with the day colour's alpha.
  const engine::Rect tray{x0 + 15, y0 + 20, kPanelW - 30, 95};
  if (b.EnableBlockPlaceholder) {
    DrawSpriteIn(r, b.SpriteBlockPlaceholder, tray, grid.WithAlpha(b.GridColorLight.a));
  }
  // Each tray piece is two cells side by side, 72 units wide at a step of 85, which leaves a gap
  // of 13. Passing false for onBoard selects the Blocks list instead of Blocks2.
  for (int i = 0; i < 3; ++i) {
    const float size = 36;
    const engine::Rect cell{tray.x + 30 + i * 85.0f, tray.y + (tray.h - size) / 2, size, size};
    DrawCell(r, t, kTray[i], false, day, cell);
    DrawCell(r, t, kTray[i], false, day, {cell.x + size, cell.y, size, size});
  }
  // This one theme has its name in white in both modes; the score below still takes its colour
  // from the theme.
  const engine::Color text =
      t.Id == "theme_012" ? engine::Color::White() : (day ? t.TextColorLight : t.TextColorNight);
  const auto label = r.Texts().Get(engine::FontId::Display, 26, t.Name + (day ? "  day" : "  night"));
  r.DrawText(label, {x0 + 16, y0 + kPanelH - 44}, text);
  const auto score = r.Texts().Get(engine::FontId::Display, 20, "1,250");
  r.DrawText(score, {x0 + kPanelW - 80, y0 + kPanelH - 44},
             day ? t.UIColor.IngameBestScoreDayMode : t.UIColor.IngameBestScoreNightMode);
}

}  // namespace

int main(int argc, char** argv) {
  // Catches any first argument starting with a dash, so a mistyped option is not taken as the
  // output file name. Only the two help spellings exit with 0.
  if (argc > 1 && argv[1][0] == '-') {
    std::printf("usage: %s [OUTPUT.png [ASSETS_DIR]]\n  draws every theme, day and night, on one sheet\n", argv[0]);
    return argv[1] == std::string("--help") || argv[1] == std::string("-h") ? 0 : 2;
  }
  const std::string output = argc > 1 ? argv[1] : "theme_preview.png";
  // The root is set before the catalogue loads and before any sprite is requested.
  engine::Resources::SetRoot(argc > 2 ? argv[2] : MOSARO_ASSETS_FALLBACK);
  Data::DataService catalogue;
  catalogue.LoadAllNow();
  const int count = static_cast<int>(catalogue.ThemesData().size()) * 2;
  // Rounds up so that a partly filled last row still gets space: 14 panels give (14 + 5) / 6 = 3
  // rows.
  const int rows = (count + kColumns - 1) / kColumns;
  auto renderer = engine::OffscreenRenderer::Create(kColumns * kPanelW, rows * kPanelH);
  if (!renderer) return 1;
  // This grey stays visible in the unused slots of the last row.
  renderer->BeginFrame(engine::Color{0.5f, 0.5f, 0.5f, 1});
  int index = 0;
  for (const auto& theme : catalogue.ThemesData()) {
    for (const bool day : {true, false}) {
      const int col = index % kColumns, row = index / kColumns;
      // Rows are flipped so that the first themes get the largest y: with 3 rows, row 0 starts at
      // 840 and row 2 at 0.
      DrawPanel(*renderer, theme, day, static_cast<float>(col * kPanelW),
                static_cast<float>((rows - 1 - row) * kPanelH));
      ++index;
    }
  }
  // The capture has to follow the loop, once every panel is drawn. A failed save is reported and
  // gives exit code 1.
  const bool saved = engine::SavePng(renderer->Capture(), output);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", output.c_str());
  return saved ? 0 : 1;
}
