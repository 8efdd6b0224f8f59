// Fixed values of the game: block lift heights, combo tables, texts, theme ids and file names.
#pragma once

#include <array>
#include <string_view>

// Values every gameplay part shares; nothing here changes at run time.
struct GameConstants {
  // How many rows a dragged block of each type is lifted above the finger. Types 19 and 21 are three
  // rows tall but lift like two-row blocks.
  static constexpr std::array<float, 23> BlockHeights = {1, 1, 1, 1, 1, 2, 3, 4, 5, 2, 2, 2,
                                                         2, 3, 3, 3, 3, 2, 3, 2, 2, 2, 2};

  // Tables indexed by the number of lines one placement removes (0 to 6), plus layout factors.
  struct GameplayConfig {
    // Bonus coins (stars in a tournament) for the lines removed by one placement.
    static constexpr std::array<int, 7> DiamondExtractCombo = {0, 0, 0, 1, 2, 3, 5};
    // Font size of the bonus label.
    static constexpr std::array<int, 7> DiamondSizeCombo = {42, 42, 42, 62, 62, 75, 75};
    // Side of the (square) bonus icon.
    static constexpr std::array<int, 7> ImageSizeCombo = {56, 56, 56, 72, 72, 86, 86};
    // Drag positions on the tall-screen layout are divided by this.
    static constexpr float iPhoneX_DefaultScale = 0.85f;
    // The most lines one block can remove (a 3 x 3 box or a 1 x 5 bar).
    static constexpr int MaxLinesPerPlacement = 6;
  };

  // Texts shown by the game screens, exactly as players see them.
  struct TextKeys {
    // Texts of the end of a game.
    struct GameOver {
      // The no-more-moves banner.
      static constexpr std::string_view NoMoreMove = "NO SPACE LEFT";
      // Praise shown on the game-over screen when the best score was not broken.
      static constexpr std::array<std::string_view, 7> WordsWhenDontBreakBestScore = {
          "GOOD GAME!", "INNOVATIVE!", "NICE SCORE!", "BRILLIANT!", "WELL DONE!", "FANTASTIC!", "FABULOUS!"};
      // Share-sheet text; {0} is the score.
      static constexpr std::string_view ShareText =
          "It's really Amazing! I have just got {0} score in Mosaro Can you beat my score #Mosaro #puzzle "
          "#tetris #HD #Free!";
    };
  };

  // Theme ids with special behaviour and the themes every player owns.
  struct DefaultConfig {
    // The neon theme: white score texts, particle bursts on removal.
    static constexpr std::string_view NeonId = "theme_012";
    // The Christmas theme: popups show their seasonal decoration.
    static constexpr std::string_view XMasThemeId = "theme_011";
    // The seasonal tournament theme id.
    static constexpr std::string_view XMasTnmTheme = "xmas";
    // Themes owned by every new player.
    static constexpr std::array<std::string_view, 2> DefaultThemes = {"theme_010", "theme_001"};
    // The theme of a new player and of the tutorial.
    static constexpr std::string_view DefaultThemeId = "theme_010";
  };

  // Resource paths loaded by the data catalogue.
  struct ResourcePaths {
    // Theme assets, loaded one per frame in this order; the theme list shows them in this order too.
    static constexpr std::array<std::string_view, 12> Themes = {
        "themes/xmas/xmas",           "themes/neon/neon",
        "themes/wood/wood",           "themes/classic/classic",
        "themes/dynamic/dynamic",     "themes/lively/lively",
        "themes/moonlight/moonlight", "themes/fourthofjuly/fourthofjuly",
        "themes/coffee/coffee",       "themes/autumn/autumn",
        "themes/green/green",         "themes/winter/winter"};
  };

  // Record file names, each appended to the persistent data folder.
  struct FilePaths {
    // The player profile.
    static constexpr std::string_view Profile = "/3421869983870292";
    // The saved game of older versions (read once by the migration).
    static constexpr std::string_view DataGame = "/2749942636713470";
    // The tracking record.
    static constexpr std::string_view Tracking = "/3423423523556743";
  };

  // Timings and amounts of the turn cycle that the game screen applies.
  struct Timing {
    // Delay before the move check shows anything after a placement that removed lines, so the
    // removal animations can play first.
    static constexpr float MoveCheckDelayAfterClear = 1.0500001f;
    // Extra wait for the no-more-moves banner while a best-score banner plays.
    static constexpr float BestScoreBannerExtraDelay = 2.1f;
    // Gap between the removal starts of neighbouring cells of a removed line.
    static constexpr float RemoveCellDelayStep = 0.045f;
    // Wait between the placement that emptied the board and its bonus.
    static constexpr float BoardClearedBonusDelay = 1.0f;
    // Wait between the board-cleared bonus and the star label refresh in a tournament.
    static constexpr float BoardClearedStarsDelay = 1.3f;
    // Idle time after which the hint is evaluated.
    static constexpr float HintIdleSeconds = 3.0f;
  };
};
