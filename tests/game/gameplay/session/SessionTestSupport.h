// Test support: a plain wallet, a cloud with a settable best score, and a session on them.
#pragma once

#include <deque>
#include <vector>

#include "game/app/storage/StorageTestSupport.h"
#include "game/gameplay/session/GameSession.h"

namespace mosaro_test {

// Coins and boosters as plain counters, following the profile's rules for refusals.
class FakeWallet : public IWallet {
 public:
  int32_t Coin() const override { return coins; }
  void AddCoin(int32_t amount) override { coins += amount; }
  void CosumeCoin(int32_t amount) override {
    if (coins >= amount) coins -= amount;
  }
  int32_t RotateCount() const override { return rotates; }
  void AddRotateCount(int32_t amount) override {
    if (amount > 0) rotates += amount;
  }
  void UseRotateCount() override {
    if (rotates > 0) --rotates;
  }
  int32_t coins = 100;
  int32_t rotates = 0;
};

// A backend stand-in whose best score the test sets; records posts.
class FakeCloud : public IGameCloud {
 public:
  int32_t BestScore() const override { return best; }
  int32_t Stars() const override { return 0; }
  int32_t RankClassic() const override { return 10000001; }
  int32_t RankTournament() const override { return 10000001; }
  void PostScore(int32_t score) override { posted.push_back(score); }
  void PostStar(int32_t stars, int32_t cleared) override { postedStars.push_back({stars, cleared}); }
  int32_t best = 500;
  std::vector<int32_t> posted;
  std::vector<std::pair<int32_t, int32_t>> postedStars;
};

// A session whose trays come from a scripted list (each draw takes the next triple).
class SessionTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    session.DrawBlocks = [this] {
      std::vector<int> next = draws.empty() ? std::vector<int>{0, 0, 0} : draws.front();
      if (!draws.empty()) draws.pop_front();
      return next;
    };
  }

  // Fills the board from ten text rows ('.' empty, a digit 0-9 a cell of that type, other: type 0).
  void SetBoard(std::initializer_list<std::string_view> rows) {
    BoardGrid grid(10, std::vector<int>(10, BoardModel::EmptyType));
    int r = 0;
    for (std::string_view row : rows) {
      for (size_t c = 0; c < row.size() && c < 10; ++c)
        grid[r][c] = row[c] == '.' ? -1 : (row[c] >= '0' && row[c] <= '9' ? row[c] - '0' : 0);
      ++r;
    }
    session.Board().loadBoard(grid);
  }
  // Drags the slot's block and releases it with its anchor at (row, col).
  PlaceOutcome Place(int slot, int row, int col, double now = 10) {
    EXPECT_TRUE(session.BeginDrag(slot));
    return session.ReleaseAt({row, col}, now);
  }

  FakeWallet wallet;
  FakeCloud cloud;
  std::deque<std::vector<int>> draws;
  GameSession session{wallet, cloud};
};

}  // namespace mosaro_test
