// The "gameplay" section of the headless state dump.
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "game/gameplay/rotate/ButtonRotate.h"
#include "game/gameplay/rotate/RotateOnboarding.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/session/Gameplay.h"
#include "game/gameplay/views/TileController.h"

namespace Scenes {

namespace {
// Writes a point as a two-number array, x first, so {3, -7} becomes [3.0, -7.0].
nlohmann::json point(engine::Vec2 p) {
  return nlohmann::json::array({p.x, p.y});
}
}  // namespace

nlohmann::json Gameplay::DumpState() const {
  nlohmann::json state;
  // With no session nothing has been written yet, so the result is JSON null rather than an empty
  // object.
  if (!_session) return state;
  const GameSession& session = *_session;
  state["state"] = session.State() == GameState::Playing ? "Playing" : "Gameover";
  state["score"] = session.Score().Score();
  state["best_score"] = session.Score().BestScoreLabel();
  state["cleared_blocks"] = session.Board().ClearedBlocks();
  state["earned_coins"] = session.Score().EarnedCoins();
  state["earned_stars"] = session.Score().EarnedStars();
  state["timer"] = session.Timer();
  state["is_pause"] = session.IsPause();
  state["has_used_omc"] = session.IsPlayOMC();
  // A missing wallet reads as 0 coins and 0 rotations, so both keys are present whenever the
  // session exists.
  state["coins"] = _wallet ? _wallet->Coin() : 0;
  state["rotate_count"] = _wallet ? _wallet->RotateCount() : 0;
  state["content_scale"] = UI.Content != nullptr ? UI.Content->Rect().localScale.x : 1.0f;
  state["hint"] = UI.Tiles != nullptr && UI.Tiles->IsHighlighting();
  state["rotate_onboarding"] = UI.Onboarding != nullptr && UI.Onboarding->IsActive();
  state["rotation_mode"] = _session->Rotation().IsUsingRotation();
  state["rotate_price"] = UI.Rotate != nullptr ? UI.Rotate->CostOnLabel() : 0;
  nlohmann::json board = nlohmann::json::array();
  // The outer array holds rows and the inner one columns, so board[3][7] is the cell at row 3,
  // column 7.
  for (int row = 0; row < 10; ++row) {
    nlohmann::json cells = nlohmann::json::array();
    for (int col = 0; col < 10; ++col) cells.push_back(session.Board().TypeAt(row, col));
    board.push_back(cells);
  }
  state["board"] = board;
  nlohmann::json tray = nlohmann::json::array();
  nlohmann::json slots = nlohmann::json::array();
  for (int slot = 0; slot < TrayModel::SlotCount; ++slot) {
    // Type and emptiness are asked for separately; a reader should test is_empty before relying on
    // type.
    tray.push_back({{"type", session.Tray().TypeAt(slot)}, {"is_empty", !session.Tray().HasBlock(slot)}});
    slots.push_back(point(UI.Tray->SlotWorldPosition(slot)));
  }
  state["tray"] = tray;
  state["slots"] = slots;
  // The two opposite corners are enough to locate the other cells when spacing is even: column 3
  // then lies at x00 + (x99 - x00) * 3 / 9.
  state["cell_00"] = point(UI.Tiles->WorldPositionAtIndex(0, 0));
  state["cell_99"] = point(UI.Tiles->WorldPositionAtIndex(9, 9));
  if (UI.Rotate != nullptr) state["rotate_button"] = point(UI.Rotate->GetNode()->WorldPosition());
  return state;
}

}  // namespace Scenes
