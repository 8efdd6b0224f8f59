// The tutorial screen's hand: the guide loop with its ghost block and the automatic placement.
#include "engine/scene/Node.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/tutorial/Tutorial.h"
#include "game/gameplay/tutorial/TutorialHandPath.h"
#include "game/gameplay/views/BlockComponent.h"
#include "game/gameplay/views/TileController.h"

namespace Scenes {
namespace {

// Canvas units of the automatic placement's extra start depth (2 world units of a camera showing
// 10 world units over the 1920-unit canvas height).
constexpr float AutoStartDepth = 2 * 192.0f;
// Local height the carried block rises to when the hand takes it.
constexpr float AutoLiftHeight = 200.0f;

}  // namespace

void Tutorial::setHandAlpha(float alpha) {
  _links.Hand->SetAlpha(alpha);
}

// Does nothing without a ghost, so it can be called at any time. The hand sequence holds the raw
// ghost pointer in its callbacks, so callers must kill _currentHandTweener first; otherwise a
// callback could act on a node already back in the pool.
void Tutorial::releaseGhost() {
  if (_highlightBlock == nullptr) return;
  engine::Tweens::KillAll(_highlightBlock->GetNode());
  _highlightBlock->ResetForPool();
  _blockPool.get()->Release(_highlightBlock->GetNode());
  _highlightBlock = nullptr;
}

// Clears whatever the previous step left running before the new step sets up its own hand. Alpha
// goes to 0 here because the guide fades the picture in itself, while startAuto sets it to 1
// explicitly. Popup steps fall into the default case and just hide the root.
void Tutorial::StartHand(const TutorialStep& step) {
  _currentHandTweener.Kill();
  engine::Tweens::KillAll(_links.HandRoot);
  engine::Tweens::KillAll(_links.Hand->GetNode());
  releaseGhost();
  setHandAlpha(0);
  switch (step.Type) {
    case TutorialType::GameplayWithGuide:
      startGuide(step);
      break;
    case TutorialType::GameplayAuto:
      startAuto(step);
      break;
    default:
      _links.HandRoot->SetActive(false);
      break;
  }
}

void Tutorial::startGuide(const TutorialStep& step) {
  BlockComponent* block = _links.Tray->BlockAt(step.BlockIndex);
  if (block == nullptr) return;
  const float c = BlockComponent::Pitch;
  const float e = c / 2;
  // TutorialHandPath expects the lower left corner of the anchor tile, so half a pitch is taken
  // off the point on both axes. For a 3 x 3 block with pitch 100 and that corner at (300, 400),
  // the path ends at x = 300 + 100 - 2.5 - 50 = 347.5 and y = 400 - 152.5 + 50 = 297.5.
  const engine::Vec2 tile = _links.Board->PointAtIndex(step.Target.Row, step.Target.Column);
  const TutorialHandPath path = TutorialHandPath::For(SlotCentre(step.BlockIndex), {tile.x - e, tile.y - e}, c,
                                                      block->Model.Rows(), block->Model.Columns());

  // The ghost: the step's block, see-through, without touch, held above the finger at half size.
  // Its parent must be active, so that fresh pooled nodes wake up.
  _links.HandRoot->SetActive(true);
  // The ghost becomes a child of HandRoot, so the single move of the root carries the finger and
  // the block together.
  engine::Node* ghostNode = _blockPool.get()->Get(_links.HandRoot);
  _highlightBlock = ghostNode->GetComponent<BlockComponent>();
  if (_highlightBlock == nullptr) return;
  _highlightBlock->SetStartLocalScale({0.5f, 0.5f});
  _highlightBlock->EnableSpawnAnim = false;
  _highlightBlock->Build(block->Type(), _look);
  _highlightBlock->EnableCollider(false);
  _highlightBlock->SetAlpha(0);
  // The offset is half the full-size height: three rows at pitch 100 put the ghost 150 units above
  // the fingertip.
  ghostNode->SetLocalPosition({0, static_cast<float>(block->Model.Rows()) * 0.5f * c});
  ghostNode->SetLocalScale({0.5f, 0.5f});
  ghostNode->SetActive(false);
  _links.Hand->GetNode()->SetAsLastSibling();  // the hand above the ghost

  engine::Node* hand = _links.HandRoot;
  BlockComponent* ghost = _highlightBlock;
  hand->SetLocalPosition({path.Start.x, path.Start.y - c});
  hand->SetActive(true);
  engine::UiImage* picture = _links.Hand;
  // The lambdas copy the picture pointer because the tween keeps calling them long after
  // startGuide has returned; capturing locals by reference would dangle.
  auto handAlpha = [picture](float to, float seconds) {
    return engine::Tweens::To(
               picture->GetNode(), [picture] { return picture->Alpha(); },
               [picture](float a) { picture->SetAlpha(a); }, to, seconds)
        .SetEase(engine::Ease::Linear);
  };
  // The appended parts last 0.15 + 0.5 + 0.2 + 1.0 + 0.35 + 0.3 = 2.5 s, the same length
  // pulseSecondsFor gives the markers for a guided step, so change both together.
  _currentHandTweener = engine::Tweens::NewSequence(hand);
  _currentHandTweener
      .AppendCallback([ghost] {
        // Each pass ends with the ghost visible at full size, so the next one has to hide and
        // shrink it before the hand sets out again.
        ghost->GetNode()->SetActive(false);
        ghost->GetNode()->SetLocalScale({0.5f, 0.5f});
      })
      .Append(engine::Tweens::MoveLocal(hand, path.Start, 0.15f).SetEase(engine::Ease::Linear))
      .Append(handAlpha(1.0f, 0.5f))
      .AppendCallback([ghost] {
        ghost->GetNode()->SetActive(true);
        ghost->SetAlpha(0.75f);
      })
      .Append(engine::Tweens::Scale(ghost->GetNode(), 1.0f, 0.2f).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::MoveLocal(hand, path.End, 1.0f).SetEase(engine::Ease::Linear))
      .AppendInterval(0.35f)
      .Append(handAlpha(0.0f, 0.3f))
      .SetDelay(1.0f)
      .SetLoops(-1);
}

// Moves the real tray block instead of a ghost and runs once, without loops, because its callback
// places the block for good.
void Tutorial::startAuto(const TutorialStep& step) {
  BlockComponent* block = _links.Tray->BlockAt(step.BlockIndex);
  if (block == nullptr) return;
  const float c = BlockComponent::Pitch;
  const float e = c / 2;
  const engine::Vec2 tile = _links.Board->PointAtIndex(step.Target.Row, step.Target.Column);
  const engine::Vec2 slot = SlotCentre(step.BlockIndex);
  const TutorialHandPath path =
      TutorialHandPath::For(slot, {tile.x - e, tile.y - e}, c, block->Model.Rows(), block->Model.Columns());
  // The block travels to its own landing centre. path.End is not used here, since the hand simply
  // copies the block's displacement.
  const engine::Vec2 landing = LandingCentre(block->Type(), step.Target);
  const engine::Vec2 lifted{slot.x, slot.y + AutoLiftHeight};

  engine::Node* hand = _links.HandRoot;
  hand->SetLocalPosition({path.Start.x, path.Start.y - AutoStartDepth});
  hand->SetActive(true);
  setHandAlpha(1.0f);
  engine::Node* carried = block->GetNode();
  DragableBlockController* tray = _links.Tray;
  engine::UiImage* picture = _links.Hand;
  // The hand keeps its place under the block once it holds it: both move together.
  const engine::Vec2 handUnderBlock = path.Start + (lifted - slot);
  // With the slot at (0, -600) and the landing at (100, 150), the block is lifted to (0, -400).
  // The hand then ends at path.Start + (0, 200) + (100, 550), which is path.Start + (100, 750).
  const engine::Vec2 handAtTarget = handUnderBlock + (landing - lifted);
  _currentHandTweener = engine::Tweens::NewSequence(hand);
  // PopDraggingBlock runs before the first tween on the carried block, and PlaceAutomatically only
  // after the last one. The step counts as complete from that callback on, so a following
  // StartHand or StopHand may cut the final fade short.
  _currentHandTweener.Append(engine::Tweens::MoveLocal(hand, path.Start, 0.5f).SetEase(engine::Ease::Linear))
      .AppendInterval(0.075f)
      .AppendCallback([tray, block] { tray->PopDraggingBlock(block); })
      .Append(engine::Tweens::MoveLocal(carried, lifted, 0.15f).SetEase(engine::Ease::Linear))
      .Join(engine::Tweens::Scale(carried, 1.0f, 0.15f).SetEase(engine::Ease::Linear))
      .Join(engine::Tweens::MoveLocal(hand, handUnderBlock, 0.15f).SetEase(engine::Ease::Linear))
      .AppendInterval(0.5f)
      .Append(engine::Tweens::MoveLocal(carried, landing, 0.75f).SetEase(engine::Ease::Linear))
      .Join(engine::Tweens::MoveLocal(hand, handAtTarget, 0.75f).SetEase(engine::Ease::Linear))
      .AppendCallback([this] { _engine->PlaceAutomatically(); })
      .Append(engine::Tweens::To(
                  picture->GetNode(), [picture] { return picture->Alpha(); },
                  [picture](float a) { picture->SetAlpha(a); }, 0.0f, 0.3f)
                  .SetEase(engine::Ease::Linear))
      .SetDelay(1.0f);
}

// Acts only on a paused sequence, which makes repeated calls harmless. The ghost is hidden until
// the sequence next reaches its show callback.
void Tutorial::ResumeHand() {
  if (!_currentHandTweener.IsActive() || _currentHandTweener.IsPlaying()) return;
  _links.HandRoot->SetActive(true);
  if (_highlightBlock != nullptr) _highlightBlock->GetNode()->SetActive(false);
  _currentHandTweener.Play();
}

// Keeps the sequence and the ghost alive so that ResumeHand can carry on, unlike StopHand, which
// discards both.
void Tutorial::PauseHand() {
  if (_currentHandTweener.IsActive()) _currentHandTweener.Pause();
  _links.HandRoot->SetActive(false);
}

void Tutorial::StopHand() {
  _currentHandTweener.Kill();
  releaseGhost();
  _links.HandRoot->SetActive(false);
}

}  // namespace Scenes
