/*
 * Shows the praise picture and the rising bonus label after a placement, and pays the coins that
 * the label stands for. Both kinds of node come from pools, play one sequence and go back when it
 * ends. Coins wait in _pendingCoins while their label is on screen; they are paid when the label
 * finishes or when StopAll cuts it short. Setup must run before anything is shown, because it
 * makes the pools.
 */
#include "game/gameplay/views/ComboEffectController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/views/UiBuild.h"

namespace {
// How far pictures and bonus labels rise, in canvas units.
constexpr float PictureRise = 170;
constexpr float DiamondRise = 190;
// Seconds a bonus label takes.
constexpr float _animDuration = 1.5f;
// Half the range the effect may sit in horizontally: W / 2 - W / 7 of the canvas width.
constexpr float ClampHalfWidth = 1080 / 2 - 1080 / 7;

// The child names are looked up by showPicture and the node's own name by StopAll, so they must
// change together. Sprite and word stay empty here because each use sets them.
engine::Node* makePicture(engine::Node* parent) {
  engine::Node* node = UiBuild::Child(parent, "ComboPicture", {640, 200});
  node->AddComponent<engine::CanvasGroup>();
  UiBuild::Image(node, "Badge", "", {640, 200});
  auto* word = UiBuild::Text(node, "Word", "", 96, {640, 200}, {0, 4});
  word->SetColor(engine::Color::White());
  return node;
}

// As with the picture, showDiamond finds the children by name and StopAll recognises the node by
// its name. Sizes and icon here are placeholders that each use replaces.
engine::Node* makeDiamond(engine::Node* parent) {
  engine::Node* node = UiBuild::Child(parent, "DiamondEffect", {260, 100});
  node->AddComponent<engine::CanvasGroup>();
  UiBuild::Text(node, "Plus", "+", 42, {40, 60}, {-80, 0});
  UiBuild::Text(node, "Count", "1", 42, {47, 47}, {-30, 0});
  UiBuild::Image(node, "Icon", "sprites/gameplay/coin.svg", {56, 56}, {40, 0});
  return node;
}
}  // namespace

// Indexed by the number of cleared lines. Entry 0 has no sprites, so a placement that clears
// nothing shows no built-in picture.
const std::vector<ComboEffectController::Complimentary>& ComboEffectController::_complimentaries() {
  static const std::vector<Complimentary> entries = {
      {"", {}},
      {"GOOD", {"sprites/gameplay/combo_badge_1.svg"}},
      {"GREAT!", {"sprites/gameplay/combo_badge_2.svg"}},
      {"EXCELLENT!", {"sprites/gameplay/combo_badge_3.svg"}},
      {"AMAZING!", {"sprites/gameplay/combo_badge_4.svg"}},
      {"INCREDIBLE!", {"sprites/gameplay/combo_badge_5.svg"}},
      {"UNBELIEVABLE!", {"sprites/gameplay/combo_badge_6.svg"}},
  };
  return entries;
}

void ComboEffectController::Setup() {
  _holder = GetNode()->CreateChild("PoolHolder");
  // Idle nodes sit under this inactive holder, which keeps them out of sight.
  _holder->SetActive(false);
  _picturePool = std::make_unique<NodePool>(_holder, makePicture);
  _diamondPool = std::make_unique<NodePool>(_holder, makeDiamond);
}

void ComboEffectController::ShowComboEffect(int /*totalPoint*/, int combo, engine::Vec2 position,
                                            int additionDiamond, bool isTutorial) {
  // Integer division makes 1080 / 7 = 154, so the limit is 540 - 154 = 386 units to either side. A
  // position at x = 500 is pulled in to 386.
  position.x = std::clamp(position.x, -ClampHalfWidth, ClampHalfWidth);
  const auto& entries = _complimentaries();
  // The table has seven entries, so eight lines count as 6. The bonus lookup below uses this
  // limited value too.
  combo = std::clamp(combo, 0, static_cast<int>(entries.size()) - 1);
  std::string word = entries[static_cast<size_t>(combo)].Name;
  std::vector<std::string> sprites = entries[static_cast<size_t>(combo)].Sprites;
  if (_look.Theme != nullptr && !_look.Theme->ComboData.empty()) {
    const auto& themed = _look.Theme->ComboData;
    // A theme may have fewer entries than there are combos; the last one then serves the rest.
    // With 4 entries, combo 6 uses entry 3.
    const auto& entry = themed[std::min(static_cast<size_t>(combo), themed.size() - 1)];
    sprites = entry.Sprites;
    word.clear();
  }
  // The picture starts at the centre; only the bonus label uses the given position.
  if (!sprites.empty()) showPicture(word, sprites, combo, {0, 0});
  // A tutorial shows the praise but gives no bonus, so no coins are recorded.
  if (isTutorial) return;
  const int bonus =
      additionDiamond + GameConstants::GameplayConfig::DiamondExtractCombo[static_cast<size_t>(
                            std::min(combo, GameConstants::GameplayConfig::MaxLinesPerPlacement))];
  // After a clear the label waits 0.4 s, just longer than the 0.3 s the picture takes to pop in.
  if (bonus > 0) showDiamond(bonus, combo, position, combo == 0 ? 0.0f : 0.4f);
}

void ComboEffectController::ShowClearBoardEffect(int diamondExtract) {
  // The 6 asks for the largest picture, a scale of 0.8 + 0.48 = 1.28. Below, 5 only selects the
  // label's font and icon size.
  showPicture("BOARD CLEAR!", {"sprites/gameplay/board_clear.svg"}, 6, {0, 0});
  if (diamondExtract > 0) showDiamond(diamondExtract, 5, {0, 0}, 0.0f);
}

// The sprite list must not be empty, because one of its entries is picked at random by index.
void ComboEffectController::showPicture(const std::string& word, const std::vector<std::string>& sprites,
                                        int combo, engine::Vec2 at) {
  engine::Node* node = _picturePool->Get(GetNode());
  ++_running;
  auto* image = node->Find("Badge")->GetComponent<engine::UiImage>();
  auto* label = node->Find("Word")->GetComponent<engine::Label>();
  auto* group = node->GetComponent<engine::CanvasGroup>();
  const int pick = engine::Random::Global().Range(0, static_cast<int>(sprites.size()));
  image->SetSprite(sprites[static_cast<size_t>(pick)]);
  label->SetText(word);
  // Bigger clears earn bigger words.
  const float grow = 0.8f + 0.08f * static_cast<float>(combo);
  // Longer words get smaller type to fit the badge: "GREAT!" has 6 characters and stays at 96,
  // "EXCELLENT!" has 10 and gets 76, "UNBELIEVABLE!" has 13 and gets 62.
  label->SetFontSize(word.size() >= 12 ? 62.0f : word.size() >= 9 ? 76.0f : 96.0f);
  group->SetAlpha(1);
  image->SetAlpha(1);
  node->SetAnchoredPosition(at);
  node->SetLocalScale({0.3f, 0.3f});
  // The node is reused, so leftovers from its last run are stopped before the new sequence starts.
  engine::Tweens::KillAll(node);
  engine::Sequence sequence = engine::Tweens::NewSequence(node);
  sequence.Append(engine::Tweens::Scale(node, grow, 0.3f).SetEase(engine::Ease::OutBack));
  sequence.Insert(0, engine::Tweens::MoveAnchored(node, at + engine::Vec2{0, PictureRise}, 1.0f)
                         .SetEase(engine::Ease::OutCubic));
  // The fade overlaps the end of the rise, from 0.66 s to 0.96 s. It stops at 0.1, and the release
  // at 1.0 s takes the picture away.
  sequence.Insert(0.66f, engine::Tweens::To(
                             node, [group] { return group->Alpha(); },
                             [group](float a) { group->SetAlpha(a); }, 0.1f, 0.3f));
  sequence.OnComplete([this, node] {
    --_running;
    _picturePool->Release(node);
  });
}

void ComboEffectController::showDiamond(int count, int combo, engine::Vec2 position, float delay) {
  const auto index =
      static_cast<size_t>(std::clamp(combo, 0, GameConstants::GameplayConfig::MaxLinesPerPlacement));
  engine::Node* node = _diamondPool->Get(GetNode());
  ++_running;
  auto* group = node->GetComponent<engine::CanvasGroup>();
  auto* plus = node->Find("Plus")->GetComponent<engine::Label>();
  auto* number = node->Find("Count")->GetComponent<engine::Label>();
  auto* icon = node->Find("Icon")->GetComponent<engine::UiImage>();
  const float fontSize = static_cast<float>(GameConstants::GameplayConfig::DiamondSizeCombo[index]);
  const float iconSize = static_cast<float>(GameConstants::GameplayConfig::ImageSizeCombo[index]);
  number->SetText(std::to_string(count));
  plus->SetFontSize(fontSize);
  number->SetFontSize(fontSize);
  number->GetNode()->SetSize({fontSize + 5, fontSize + 5});
  icon->GetNode()->SetSize({iconSize, iconSize});
  const engine::Color text = _look.EarnCoinTextColor().WithAlpha(0.7f);
  plus->SetColor(text);
  number->SetColor(text);
  icon->SetSprite(_isTournamentMode ? "sprites/gameplay/star.svg" : "sprites/gameplay/coin.svg");
  icon->SetColor(_isTournamentMode ? text : engine::Color::White());
  // Hidden during the delay; the callback at the start of the sequence makes it visible and plays
  // the sound.
  group->SetAlpha(0);
  node->SetAnchoredPosition(position);
  node->SetLocalScale({1, 1});
  // In tournament mode the label counts stars, so nothing is recorded for AddCoin and no coins
  // fly.
  const int coins = _isTournamentMode ? 0 : count;
  // Recorded at once, before the delay, so that StopAll can pay even for a label that has not
  // appeared yet.
  if (coins > 0) _pendingCoins.push_back({node, coins});
  engine::Tweens::KillAll(node);
  engine::Sequence sequence = engine::Tweens::NewSequence(node);
  sequence.SetDelay(delay);
  sequence.AppendCallback([this, group] {
    group->SetAlpha(1);
    if (PlaySound) PlaySound("sfx_collect_diamond", 0.4f);
  });
  sequence.Append(engine::Tweens::MoveAnchored(node, position + engine::Vec2{0, DiamondRise}, _animDuration)
                      .SetEase(engine::Ease::OutCubic));
  // Fades in the last tenth of the rise, from 1.35 s to 1.5 s.
  sequence.Insert(_animDuration * 0.9f,
                  engine::Tweens::To(
                      node, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                      0.1f, _animDuration * 0.1f));
  sequence.OnComplete([this, node] {
    --_running;
    // A node has at most one entry, and none in tournament mode. The loop leaves right after the
    // erase, which makes the iterator invalid.
    for (auto it = _pendingCoins.begin(); it != _pendingCoins.end(); ++it) {
      if (it->first != node) continue;
      if (AddCoin) AddCoin(it->second);
      flyCoins(node->WorldPosition(), it->second);
      _pendingCoins.erase(it);
      break;
    }
    // Released only after its world position has served as the start of the flying coins.
    _diamondPool->Release(node);
  });
}

// Decoration only: the amount was already paid by the caller. At most five coins fly, so a bonus
// of 12 shows five, and nothing flies without a target.
void ComboEffectController::flyCoins(engine::Vec2 from, int count) {
  if (!CoinTarget) return;
  const engine::Vec2 to = CoinTarget();
  engine::Node* parent = GetNode();
  for (int i = 0; i < std::min(count, 5); ++i) {
    engine::UiImage* coin = UiBuild::Image(parent, "FlyingCoin", "sprites/gameplay/coin.svg", {56, 56});
    engine::Node* node = coin->GetNode();
    // Spreads the coins 18 units apart, from -36 for the first to +36 for the fifth.
    node->SetWorldPosition(from + engine::Vec2{static_cast<float>(i) * 18.0f - 36.0f, 0});
    engine::Sequence fly = engine::Tweens::NewSequence(node);
    // Coins leave 0.07 s apart, so the fifth lands after 0.28 + 0.55 = 0.83 s.
    fly.SetDelay(0.07f * static_cast<float>(i));
    fly.Append(engine::Tweens::MoveWorld(node, to, 0.55f).SetEase(engine::Ease::InCubic));
    fly.Join(engine::Tweens::Scale(node, 0.6f, 0.55f).SetEase(engine::Ease::InQuad));
    fly.OnComplete([node] { node->Destroy(); });
  }
}

void ComboEffectController::StopAll() {
  // Coins already won are not lost because the labels stop early.
  for (const auto& pending : _pendingCoins)
    if (AddCoin) AddCoin(pending.second);
  // Emptied so that a second StopAll does not pay the same coins again.
  _pendingCoins.clear();
  // The children are collected into a separate list first, because releasing a node can change the
  // child list during the walk. The pool holder is left out, and so are flying coins, which finish
  // their flight and destroy themselves.
  for (engine::Node* child : [this] {
         std::vector<engine::Node*> nodes;
         for (const auto& c : GetNode()->Children())
           if (c.get() != _holder && c->Name() != "FlyingCoin") nodes.push_back(c.get());
         return nodes;
       }()) {
    // Stopped before the release, so that an old sequence cannot go on moving a node that is back
    // in its pool.
    engine::Tweens::KillAll(child);
    if (child->Name() == "ComboPicture")
      _picturePool->Release(child);
    else if (child->Name() == "DiamondEffect")
      _diamondPool->Release(child);
  }
  // The killed sequences no longer reach the callbacks that count down, so the counter is set to
  // zero directly.
  _running = 0;
}
