/*
 * Draws one block cell from two stacked images and animates its fade-in and its removal. Type,
 * board state and the look passed in decide the sprites and colours, and Refresh is where they
 * come together; Init and OnPutIntoGrid only change the state and call it. The look is not stored,
 * so a theme change shows only after another Refresh. Explosion ends with both images disabled,
 * and ResetForPool must run before the cell is used again.
 */
#include "game/gameplay/views/BlockCellComponent.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/ParticleBurst.h"

namespace {
// Basic duration of a removal animation.
constexpr float RemoveDuration = 0.2f;
}  // namespace

engine::Node* BlockCellComponent::Create(engine::Node* parent) {
  engine::Node* node = parent->CreateChild("Cell");
  node->SetSize({Size, Size});
  // Built here rather than in Awake: a cell made under an inactive parent is used before it wakes.
  auto* cell = node->AddComponent<BlockCellComponent>();
  cell->Background = node->AddComponent<engine::UiImage>(BoardLook::DefaultCellSprite);
  // Neither image takes hits, so touches reach the block's own touch area instead of single cells.
  cell->Background->SetRaycastTarget(false);
  engine::Node* overlay = node->CreateChild("ElementalTexture");
  overlay->StretchToParent();
  cell->ElementalTexture = overlay->AddComponent<engine::UiImage>();
  cell->ElementalTexture->SetRaycastTarget(false);
  overlay->SetActive(false);
  return node;
}

void BlockCellComponent::Init(int type, const BoardLook& look) {
  _type = type;
  _isOnGrid = false;
  Refresh(look);
}

void BlockCellComponent::OnPutIntoGrid(const BoardLook& look) {
  _isOnGrid = true;
  Refresh(look);
}

// A theme with block sprites wins over everything else: it hides the overlay and leaves the sprite
// untinted. Otherwise a plain or theme sprite is tinted with the block colour, with the overlay on
// top by day only.
void BlockCellComponent::Refresh(const BoardLook& look) {
  const Data::Theme* theme = look.Theme;
  engine::Node* overlay = ElementalTexture->GetNode();
  if (theme != nullptr && !theme->Blocks.empty()) {
    overlay->SetActive(false);
    // The second sprite list is for cells on the board; when it is empty they keep the tray
    // sprites.
    const auto& list = _isOnGrid && !theme->Blocks2.empty() ? theme->Blocks2 : theme->Blocks;
    // The type wraps around the list: type 10 with 8 sprites takes sprite 2.
    Background->SetSprite(list[static_cast<size_t>(_type) % list.size()]);
    // White keeps the sprite's own colours, and carrying the alpha over keeps a running fade from
    // jumping.
    Background->SetColor(engine::Color::White().WithAlpha(Background->Alpha()));
    return;
  }
  const bool hasSprite = theme != nullptr && !theme->Background.SpriteBlock.empty();
  Background->SetSprite(hasSprite ? theme->Background.SpriteBlock : BoardLook::DefaultCellSprite);
  const bool showOverlay = theme != nullptr && theme->Background.Type != 0 && !look.Night &&
                           !theme->Background.SpriteOverlay.empty();
  overlay->SetActive(showOverlay);
  if (showOverlay) {
    ElementalTexture->SetSprite(theme->Background.SpriteOverlay);
    ElementalTexture->SetColor(engine::Color::White());
  }
  Background->SetColor(look.BlockColor(_type).WithAlpha(Background->Alpha()));
}

void BlockCellComponent::SetPivot(float x, float y) {
  engine::Node* node = GetNode();
  // The position is read before the pivot changes and written back after, so its value stays the
  // same whatever the pivot change does to it.
  const engine::Vec2 position = node->LocalPosition();
  node->SetPivot({x, y});
  node->SetLocalPosition(position);
}

void BlockCellComponent::SetColor(engine::Color color) {
  Background->SetColor(color.WithAlpha(Background->Alpha()));
}

void BlockCellComponent::SetAlpha(float alpha) {
  _fade.Kill();
  Background->SetAlpha(alpha);
  ElementalTexture->SetAlpha(alpha);
}

// SetAlpha also stops an earlier fade, so two fades never compete. The tween reads only the
// background's alpha and writes it to both images, which keeps them in step.
void BlockCellComponent::Show() {
  SetAlpha(0.3f);
  engine::UiImage* background = Background;
  engine::UiImage* overlay = ElementalTexture;
  _fade = engine::Tweens::To(
      GetNode(), [background] { return background->Alpha(); },
      [background, overlay](float a) {
        background->SetAlpha(a);
        overlay->SetAlpha(a);
      },
      1.0f, 0.5f);
}

void BlockCellComponent::ResetForPool() {
  // Tweens go first, otherwise one still running would overwrite the values set below. Position,
  // sprite and colour are not reset here; the next user sets them through layout and Init.
  engine::Tweens::KillAll(GetNode());
  engine::Node* node = GetNode();
  node->SetLocalScale({1, 1});
  node->SetLocalRotation(0);
  node->SetPivot({0.5f, 0.5f});
  Background->SetEnabled(true);
  ElementalTexture->SetEnabled(true);
  Background->SetAlpha(1);
  ElementalTexture->SetAlpha(1);
}

// Picks one of four animations: the neon burst, a spinning shrink for 3 or 4 lines, a jump for 5
// or more, and a slide with a fade for fewer. The neon branch is tested first, so there the line
// count plays no part.
void BlockCellComponent::Explosion(int combo, bool isRowAnim, float delayInSeconds, const BoardLook& look,
                                   std::function<void()> onComplete) {
  engine::Node* node = GetNode();
  engine::UiImage* background = Background;
  engine::UiImage* overlay = ElementalTexture;
  auto fadeTo0 = [node, background, overlay](float duration) {
    return engine::Tweens::To(
        node, [background] { return background->Alpha(); },
        [background, overlay](float a) {
          background->SetAlpha(a);
          overlay->SetAlpha(a);
        },
        0.0f, duration);
  };
  engine::Sequence sequence = engine::Tweens::NewSequence(node);
  sequence.SetDelay(delayInSeconds);
  const Data::Theme* theme = look.Theme;
  if (look.IsNeon() && theme != nullptr && theme->CellExplosionPrefab.Enabled()) {
    // The neon theme's burst: particles in the cell's colour while the cell itself fades.
    const auto& burstData = theme->CellExplosionPrefab;
    // The type wraps by the number of block sprites first, then by the number of colours. With 8
    // sprites and 5 colours, type 13 gives 13 % 8 = 5, then 5 % 5 = 0, the first colour.
    const size_t count = theme->Blocks.empty() ? theme->ColorForCells.size() : theme->Blocks.size();
    engine::Color colour = look.BlockColor(_type);
    if (!theme->ColorForCells.empty() && count > 0)
      colour = theme->ColorForCells[(static_cast<size_t>(_type) % count) % theme->ColorForCells.size()];
    engine::Node* parent = node->Parent();
    const engine::Vec2 at = node->LocalPosition();
    // Everything is captured by value, burst settings included, so the callback does not depend on
    // the look still existing after the delay. The burst hangs on the cell's parent, so its life
    // is separate from the cell's.
    sequence.AppendCallback([parent, at, colour, burstData, delayInSeconds] {
      engine::Node* burstNode = parent->CreateChild("CellExplosion");
      burstNode->SetLocalPosition(at);
      auto* burst = burstNode->AddComponent<engine::ParticleBurst>();
      burst->sprite = burstData.Sprite;
      burst->count = burstData.Count;
      burst->minLifetime = burstData.Lifetime * 0.7f;
      burst->maxLifetime = burstData.Lifetime;
      burst->minSpeed = burstData.Speed - burstData.SpeedSpread;
      burst->maxSpeed = burstData.Speed + burstData.SpeedSpread;
      burst->startSize = burstData.Size;
      burst->endSize = burstData.EndSize;
      burst->gravity = {0, -burstData.Gravity};
      burst->SetColor(colour);
      burst->SetRaycastTarget(false);
      burst->Play();
      // Counted from the moment the burst starts: with a delay of 0.1 s the node goes after 0.2 +
      // 0.1 + 1.0 = 1.3 s.
      engine::Tweens::DelayedCall(burstNode, RemoveDuration + delayInSeconds + 1.0f,
                                  [burstNode] { burstNode->Destroy(); });
    });
    sequence.Append(fadeTo0(RemoveDuration));
    // Stretches the branch to 2.8 s after the delay, so onComplete comes much later here than in
    // the other branches, though the cell is invisible after 0.2 s.
    sequence.AppendInterval(2.8f - RemoveDuration);
  } else if (combo == 3 || combo == 4) {
    sequence.Append(engine::Tweens::Scale(node, 0.0f, RemoveDuration).SetEase(engine::Ease::Linear));
    // The spin outlasts the shrink, so this branch ends after 0.3 s, not 0.2 s.
    sequence.Join(engine::Tweens::Rotate(node, -360.0f, 0.3f).SetEase(engine::Ease::Linear));
  } else if (combo >= 5) {
    // Row clears throw the cell to the left, column clears to the right and down. The end point is
    // taken now, from the position before the delay.
    const engine::Vec2 end =
        node->LocalPosition() + (isRowAnim ? engine::Vec2{-100, 0} : engine::Vec2{100, -50});
    sequence.Append(engine::Tweens::JumpLocal(node, end, 100, 1, RemoveDuration));
    sequence.Join(engine::Tweens::Scale(node, 0.0f, RemoveDuration).SetEase(engine::Ease::InBack));
  } else {
    const engine::Vec2 end =
        node->LocalPosition() + (isRowAnim ? engine::Vec2{0, -150} : engine::Vec2{150, 0});
    sequence.Append(engine::Tweens::MoveLocal(node, end, RemoveDuration));
    sequence.Join(fadeTo0(RemoveDuration));
  }
  // onComplete runs last because it may hand the cell back to the pool; disabling the images after
  // that could blank a cell already in use again.
  sequence.OnComplete([background, overlay, onComplete = std::move(onComplete)] {
    background->SetEnabled(false);
    overlay->SetEnabled(false);
    if (onComplete) onComplete();
  });
}
