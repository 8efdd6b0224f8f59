/*
 * Builds, fills and runs the game-over screen. The registered builder creates the nodes and stores
 * their pointers in the controller; OnActive then copies the game's data into them, counts the
 * finished game and publishes the lifetime score. OnShown connects the buttons and, when OnActive
 * found no rank, starts a routine that asks for it until it is known, the popup hides or the time
 * runs out. Replay and review leave the popup through callbacks that its owner sets.
 */
#include "game/gameplay/gameover/GameoverPopup.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventTrigger.h"
#include "game/app/bus/MessageBus.h"
#include "game/app/host/GameManager.h"
#include "game/app/profile/ProfileService.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/ScreenScene.h"
#include "game/app/storage/XPlayerPrefs.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/gameover/GameOverRules.h"
#include "game/gameplay/gameover/PopupPop.h"
#include "game/gameplay/session/IGameCloud.h"
#include "game/gameplay/views/UiBuild.h"

namespace Scenes::Popups {

namespace {
// The rank is asked again this often, for at most this long, while it is unknown.
constexpr float RankPollSeconds = 0.05f;
// With a wait of 0.05 seconds between questions this allows about 300 of them.
constexpr float RankPollLimit = 15.0f;

// Holds the review button: while pressed the final board shows.
class ReviewHold : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
 public:
  // The popup is not owned; this component sits on a node below the popup's own node.
  explicit ReviewHold(GameoverPopup* popup) : _popup(popup) {}
  void OnPointerDown(engine::PointerEventData&) override { _popup->SetReviewHeld(true); }
  void OnPointerUp(engine::PointerEventData&) override { _popup->SetReviewHeld(false); }

 private:
  GameoverPopup* _popup;
};
}  // namespace

void GameoverPopup::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(data);
  _data = std::dynamic_pointer_cast<GameOverData>(data);
  // Missing data or data of another type is replaced by a default result, so the code below can
  // use it without checks.
  if (!_data) _data = std::make_shared<GameOverData>();
  const GameOverData& d = *_data;
  PanelNormal->SetActive(!d.IsBreakBestScore);
  PanelBreakHighscore->SetActive(d.IsBreakBestScore);
  _starPanel->SetActive(d.IsTournamentMode);
  _coinPanel->SetActive(!d.IsTournamentMode);
  _tagTnm->SetActive(d.IsTournamentMode);
  _tagClassic->SetActive(!d.IsTournamentMode);
  // The word belongs to the normal panel, so none is drawn when the high-score panel shows
  // instead.
  if (!d.IsBreakBestScore) HurrayText->SetText(std::string(_words.Next(engine::Random::Global())));

  // Without a cloud this game's score stands in for the best. With no lifetime score stored, a
  // score of 300 then gives a lifetime of 300, not 600, because best and score are equal.
  const int best = d.Cloud != nullptr ? d.Cloud->BestScore() : d.Score;
  Score->SetText(std::to_string(d.Score));
  BreakHighScore->SetText(std::to_string(d.Score));
  BestScore->SetText(std::to_string(best));
  ClearedBlocks->SetText(std::to_string(d.ClearedBlocks));
  EarnedCoins->SetText(fmt::format("+{}", d.EarnedCoins));
  EarnedStars->SetText(fmt::format("+{}", d.EarnedStars));
  PlayerName->SetText(engine::PlayerPrefs::GetString("pf_playfab_name", "Player100"));

  // Without a cloud the rank is set one above UnknownRankAbove, so RankText returns nothing, the
  // label stays empty and the rank counts as unknown.
  const int rank = d.Cloud == nullptr
                       ? 10000001
                       : (d.IsTournamentMode ? d.Cloud->RankTournament() : d.Cloud->RankClassic());
  const auto rankText = GameOverRules::RankText(rank);
  Rank->SetText(rankText.value_or(""));
  _needUpdateRank = !rankText.has_value();

  // Every activation counts one finished game, so the popup must be activated once per game.
  const auto counted = GameOverRules::CountCompletedGame(GameOverRules::TodayDayOfYear());
  (void)counted;  // END_5TH_GAME goes to the analytics once they exist.

  // The new total is only published here, not stored; without a message bus it goes nowhere.
  const float stored = engine::PlayerPrefs::GetFloat(GameOverRules::KeyLifetimeScore, 0.0f);
  const float lifetime = GameOverRules::LifetimeScore(stored, best, d.Score);
  if (ZMBus::MessageBus* bus = GameManager::MessageBus()) {
    bus->Publish(ZMBus::Topic::LIFETIME_SCORE_UPDATED,
                 ZMBus::EventData{{"noti_lifetime_score", ZMBus::EventValue(lifetime)},
                                  {"noti_current_score", ZMBus::EventValue(d.Score)},
                                  {"noti_best_score", ZMBus::EventValue(best)}});
  }
  // Cross promotion is off until the remote setting is read here.
  Toast->SetActive(false);
}

void GameoverPopup::OnShown() {
  ZZ::Controller::OnShown();
  // Must be set before pollRank starts, because the routine's loop ends as soon as this is false.
  _shown = true;
  // The buttons outlive a single showing, so connecting them again would run each action twice per
  // tap.
  if (!_connected) {
    _connected = true;
    Replay->onClick.AddListener([this] {
      // The popups that may come before a new game (tournament, notifications, rating, starter
      // pack) are not part of the game yet, so the replay follows at once.
      CallReplay();
    });
    Share->onClick.AddListener([this] {
      // The format string is not a compile-time constant, so fmt::runtime moves its check to run
      // time; a text with a malformed placeholder would throw here.
      const std::string text = fmt::format(
          fmt::runtime(std::string(GameConstants::TextKeys::GameOver::ShareText)), _data ? _data->Score : 0);
      // SDL_SetClipboardText returns 0 on success, and the toast reports which way it went.
      const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
      showToast(copied ? "Copied to clipboard!" : "Sharing is not available here");
    });
    Leaderboard->onClick.AddListener([this] {
      // The pointer hand has done its work once the button is tapped, so it hides even when no
      // leaderboard scene is registered.
      OnBoarding->SetActive(false);
      if (engine::SceneSystem::IsRegistered("Leaderboard")) ZZ::SceneManager::View("Leaderboard", true);
    });
    HomeBt->onClick.AddListener([] {
      if (engine::SceneSystem::IsRegistered("Home")) ZZ::SceneManager::Scene("Home", true);
    });
  }
  const bool tournament = _data && _data->IsTournamentMode;
  // Classic and tournament mode have separate flags, so the hand can appear once in each.
  const std::string_view pointerKey =
      tournament ? GameOverRules::KeyDidOnboardingGameoverTnm : GameOverRules::KeyDidOnboardingGameover;
  const bool leaderboardExists = engine::SceneSystem::IsRegistered("Leaderboard");
  // The flag is set only when the hand really shows. While the leaderboard scene is not registered
  // the hint is not used up.
  if (leaderboardExists && !XPlayerPrefs::GetBool(pointerKey)) {
    OnBoarding->SetActive(true);
    XPlayerPrefs::SetBool(pointerKey, true);
  } else {
    OnBoarding->SetActive(false);
  }
  if (_needUpdateRank) StartRoutine(pollRank());
}

// Waits before each question, since OnActive has just asked. The time limit adds up the nominal
// waits, not measured time. When it runs out the rank label simply stays empty.
engine::Routine GameoverPopup::pollRank() {
  float waited = 0;
  while (_shown && waited < RankPollLimit) {
    co_await engine::WaitForSeconds{RankPollSeconds};
    waited += RankPollSeconds;
    // The data is checked again after each wait because it may have been replaced meanwhile;
    // without a cloud no answer can come, so the routine ends after its first wait.
    if (!_data || _data->Cloud == nullptr) co_return;
    const int rank = _data->IsTournamentMode ? _data->Cloud->RankTournament() : _data->Cloud->RankClassic();
    // A rank above 10000000 gives no text and the loop goes on; any other rank fills the label and
    // ends the routine.
    if (auto text = GameOverRules::RankText(rank)) {
      Rank->SetText(*text);
      co_return;
    }
  }
}

void GameoverPopup::OnHidden() {
  ZZ::Controller::OnHidden();
  // Ends a running pollRank at its next loop test, which comes after the wait in progress and one
  // more question.
  _shown = false;
}

void GameoverPopup::OnFocus(bool isFocus) {
  ZZ::Controller::OnFocus(isFocus);
  // The stored name is read again when focus returns, so a name changed while another screen was
  // in front shows at once.
  if (isFocus) PlayerName->SetText(engine::PlayerPrefs::GetString("pf_playfab_name", "Player100"));
}

// Does nothing when no replay callback is set.
void GameoverPopup::CallReplay() {
  if (OnReplay) OnReplay();
}

// ReviewHold calls this with true on press and false on release. The card is hidden before the
// owner is told that the review began, and is visible again before the owner is told that it
// ended.
void GameoverPopup::SetReviewHeld(bool held) {
  _objectNeedDisableWhenReviews->SetActive(!held);
  if (held) {
    if (OnReviewEnabled) OnReviewEnabled();
  } else {
    // On release the mode tags are set again by the same rule as in OnActive, so exactly one of
    // them shows.
    const bool tournament = _data && _data->IsTournamentMode;
    _tagTnm->SetActive(tournament);
    _tagClassic->SetActive(!tournament);
    if (OnReviewDisabled) OnReviewDisabled();
  }
}

void GameoverPopup::showToast(const std::string& text) {
  Toast->SetActive(true);
  if (auto* label = Toast->GetComponentInChildren<engine::Label>()) label->SetText(text);
  // Stops what an earlier toast left running on this node. Otherwise a second toast one second
  // after the first would be hidden by the first one's 1.8 second timer after only 0.8 seconds.
  engine::Tweens::KillAll(Toast);
  // The scale starts below 1 on each call, so a repeated toast pops again even if the last one is
  // still visible.
  Toast->SetLocalScale({0.8f, 0.8f});
  engine::Tweens::Scale(Toast, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
  engine::Node* toast = Toast;
  engine::Tweens::DelayedCall(Toast, 1.8f, [toast] { toast->SetActive(false); });
}

// Must run before the scene is first opened. The builder sets the controller's node and label
// pointers, which the methods above use mostly without null checks, so a node dropped here needs
// its uses removed too.
void RegisterGameoverScene() {
  engine::SceneSystem::Register(GameoverPopup::kSceneName, [](engine::Scene& scene) {
    GameoverPopup* c = ZZ::CreateScreen<GameoverPopup>(scene);
    engine::Node* card = PopupCard::Create(c, {920, 1240}, "GAME OVER");
    c->Popup = card;
    engine::Node* content = UiBuild::Child(card, "Content", {920, 1240});
    // The review hides the whole card, so whatever must stay visible meanwhile has to hang on the
    // controller's own node.
    c->_objectNeedDisableWhenReviews = card;

    c->_tagClassic =
        UiBuild::Text(content, "TagClassic", "CLASSIC", 34, {300, 50}, {0, 470}, PopupColours::SoftText())
            ->GetNode();
    // Takes the same place as the classic tag; OnActive shows one of the two.
    c->_tagTnm =
        UiBuild::Text(content, "TagTnm", "TOURNAMENT", 34, {300, 50}, {0, 470}, PopupColours::SoftText())
            ->GetNode();

    c->PanelNormal = UiBuild::Child(content, "PanelNormal", {920, 420}, {0, 230});
    c->HurrayText = UiBuild::Text(c->PanelNormal, "HurrayText", "", 74, {860, 100}, {0, 150},
                                  engine::Color::FromHex("FFD54F"));
    UiBuild::Text(c->PanelNormal, "ScoreCaption", "SCORE", 36, {400, 50}, {0, 62}, PopupColours::SoftText());
    c->Score = UiBuild::Text(c->PanelNormal, "Score", "0", 140, {700, 160}, {0, -40});
    engine::Node* bestRow = UiBuild::Child(c->PanelNormal, "BestRow", {500, 70}, {0, -160});
    UiBuild::Image(bestRow, "Crown", "sprites/gameplay/crown.svg", {60, 48}, {-110, 2});
    UiBuild::Text(bestRow, "BestCaption", "BEST", 40, {120, 60}, {-30, 0}, PopupColours::SoftText());
    c->BestScore =
        UiBuild::Text(bestRow, "BestScore", "0", 48, {200, 60}, {90, 0}, engine::Color::FromHex("FFD54F"));

    // Fills the same rectangle as PanelNormal. Both hold a score label, and OnActive writes the
    // score to both but activates one panel.
    c->PanelBreakHighscore = UiBuild::Child(content, "PanelBreakHighscore", {920, 420}, {0, 230});
    UiBuild::Image(c->PanelBreakHighscore, "Trophy", "sprites/gameplay/trophy.svg", {150, 150}, {0, 130});
    UiBuild::Text(c->PanelBreakHighscore, "NewBest", "NEW HIGH SCORE!", 58, {860, 80}, {0, 20},
                  engine::Color::FromHex("FFD54F"));
    c->BreakHighScore =
        UiBuild::Text(c->PanelBreakHighscore, "BreakHighScore", "0", 140, {700, 160}, {0, -110});

    engine::Node* stats = UiBuild::Child(content, "Stats", {840, 150}, {0, -60});
    UiBuild::Image(stats, "Bg", "", {840, 150}, {0, 0}, engine::Color{0, 0, 0, 0.22f}, 40);
    // Builds one column of the statistics, an icon above a number, and returns the number's label
    // for OnActive to fill. The columns lie at x -280, 0 and 280.
    auto stat = [stats](const std::string& name, const std::string& icon, float x) {
      UiBuild::Image(stats, name + "Icon", icon, {54, 54}, {x, 30});
      return UiBuild::Text(stats, name, "0", 44, {240, 56}, {x, -32});
    };
    c->ClearedBlocks = stat("ClearedBlocks", "sprites/gameplay/cells_icon.svg", -280);
    // Coins and stars share the middle column, so each gets a panel of its own instead of a call
    // to stat; switching the panel then hides icon and number together.
    c->_coinPanel = UiBuild::Child(stats, "CoinPanel", {240, 150}, {0, 0});
    UiBuild::Image(c->_coinPanel, "Icon", "sprites/gameplay/coin.svg", {54, 54}, {0, 30});
    c->EarnedCoins = UiBuild::Text(c->_coinPanel, "EarnedCoins", "+0", 44, {240, 56}, {0, -32});
    c->_starPanel = UiBuild::Child(stats, "StarPanel", {240, 150}, {0, 0});
    UiBuild::Image(c->_starPanel, "Icon", "sprites/gameplay/star.svg", {54, 54}, {0, 30});
    c->EarnedStars = UiBuild::Text(c->_starPanel, "EarnedStars", "+0", 44, {240, 56}, {0, -32});
    c->Rank = stat("Rank", "sprites/gameplay/rank.svg", 280);

    engine::Node* player = UiBuild::Child(content, "Player", {520, 80}, {0, -200});
    UiBuild::Image(player, "Avatar", "sprites/gameplay/avatar.svg", {70, 70}, {-180, 0});
    c->PlayerName =
        UiBuild::Text(player, "PlayerName", "Player100", 40, {360, 60}, {30, 0}, PopupColours::SoftText());

    c->Replay = PopupCard::WideButton(content, "Replay", "PLAY AGAIN", PopupColours::Green(), {600, 140},
                                      {0, -350}, "sprites/gameplay/replay.svg");
    // Makes the round background and icon but adds no behaviour, so the caller can attach a Button
    // or, for the review, a ReviewHold. The four centres are 180 apart, which leaves gaps of 60
    // between buttons 120 wide.
    auto round = [content](const std::string& name, const std::string& icon, float x,
                           engine::Node* parent = nullptr) {
      engine::Node* node = UiBuild::Child(parent != nullptr ? parent : content, name, {120, 120}, {x, -510});
      node->AddComponent<engine::UiImage>("sprites/gameplay/round_button.svg", PopupColours::Muted());
      UiBuild::Image(node, "Icon", icon, {66, 66});
      return node;
    };
    c->HomeBt = round("HomeBt", "sprites/gameplay/home.svg", -270)->AddComponent<engine::Button>();
    c->Share = round("Share", "sprites/gameplay/share.svg", -90)->AddComponent<engine::Button>();
    c->Leaderboard =
        round("Leaderboard", "sprites/gameplay/leaderboard.svg", 90)->AddComponent<engine::Button>();
    // The review button stays outside the card, which hides while it is held.
    engine::Node* review = round("Review", "sprites/gameplay/eye.svg", 270, c->GetNode());
    // A click listener would not do here, because the review needs the press and the release as
    // separate events.
    review->AddComponent<ReviewHold>(c);
    c->Review = review;
    // The hand's centre is 50 across and 80 up from the leaderboard button's centre at (90, -510).
    // It starts hidden, and OnShown decides whether it appears.
    c->OnBoarding =
        UiBuild::Image(content, "OnBoarding", "sprites/gameplay/pointer_hand.svg", {100, 100}, {140, -430})
            ->GetNode();
    c->OnBoarding->SetActive(false);

    // The toast hangs on the controller's node, so hiding the card for a review does not hide it.
    // Its one label is the one showToast finds by searching the children.
    engine::Node* toast = UiBuild::Child(c->GetNode(), "Toast", {700, 100}, {0, -760});
    UiBuild::Image(toast, "Bg", "", {700, 100}, {0, 0}, engine::Color{0.05f, 0.06f, 0.12f, 0.9f}, 50);
    UiBuild::Text(toast, "Text", "", 40, {660, 80}, {0, 0}, engine::Color::White(), engine::FontId::Body);
    toast->SetActive(false);
    c->Toast = toast;
  });
}

}  // namespace Scenes::Popups
