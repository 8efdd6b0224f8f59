/*
 * Carries out the tutorial's step engine on screen: touches on blocks and buttons go to the
 * engine, and the engine answers through the ITutorialView methods that move, show and hide
 * things. Bind must come first, because it creates the pools and the engine and hands the engine's
 * board model to the board view. OnActive then resets the screen to a blank state, OnShown
 * connects the input and starts the engine, and OnHidden disconnects both again. A drag is
 * remembered in _draggingBlockIndex and _currentDraggingBlock, which the drag handlers share with
 * PutBlockAt and ReturnBlockToSlot.
 */
#include "game/gameplay/tutorial/Tutorial.h"

#include "game/gameplay/themes/ThemeCatalog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/host/DumpRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasSpace.h"
#include "game/app/host/GameManager.h"
#include "game/gameplay/GameConstants.h"
#include "game/gameplay/session/DragGeometry.h"
#include "game/gameplay/session/DragableBlockController.h"
#include "game/gameplay/tutorial/TutorialHandPath.h"
#include "game/gameplay/tutorial/TutorialServices.h"
#include "game/gameplay/views/BlockCellComponent.h"
#include "game/gameplay/views/BlockComponent.h"
#include "game/gameplay/views/ComboEffectController.h"
#include "game/gameplay/views/TileController.h"

namespace Scenes {
namespace {

// Fades an image's alpha to a value, linearly.
engine::Tween fade(engine::UiImage* image, float to, float seconds) {
  // The tween belongs to the image's node, the same node on which the marker methods call KillAll.
  return engine::Tweens::To(
             image->GetNode(), [image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, to,
             seconds)
      .SetEase(engine::Ease::Linear);
}

}  // namespace

// Returns early without a profile and leaves _engine null, which is why OnActive, OnShown and
// OnHidden test it before doing their work.
void Tutorial::Bind(const Links& links) {
  _links = links;
  _cellPool = std::make_unique<NodePool>(_links.PoolHolder, [](engine::Node* parent) {
    return BlockCellComponent::Create(parent);
  });
  // The block factory runs later, so it captures the raw pool pointer by value. _cellPool is
  // declared before _blockPool and therefore outlives it.
  NodePool* cells = _cellPool.get();
  _blockPool = std::make_unique<NodePool>(_links.PoolHolder, [cells](engine::Node* parent) {
    return BlockComponent::Create(parent, cells);
  });
  Profile::ProfileService* profile = GameManager::ProfileService();
  if (profile == nullptr) {
    engine::Log::Error("Tutorial opened without a profile");
    return;
  }
  // The order follows the constructors: the rotation booster is built from the wallet, and the
  // engine from the services and the profile.
  _services = std::make_unique<TutorialServices>();
  _wallet = std::make_unique<ProfileWallet>(*profile);
  _rotation = std::make_unique<RotationBooster>(*_wallet);
  _engine = std::make_unique<TutorialStepEngine>(TutorialDataLoader::LoadAll(), *this, *_services, *profile);
  // The board view gets the address of the engine's own model, so both work on one board and
  // nothing has to be copied between them.
  _links.Board->Setup(&_engine->BoardForView(), _cellPool.get());
  std::array<engine::Node*, 3> slots{};
  // The first three children of TrayRoot are taken as slots 0 to 2, so the scene's builder must
  // add them first and in that order.
  for (int i = 0; i < 3; ++i) slots[static_cast<size_t>(i)] = _links.TrayRoot->Child(static_cast<size_t>(i));
  _links.Tray->Setup(&_tray, _rotation.get(), _wallet.get(), _blockPool.get(), _links.DragZone, slots);
  _links.Combo->Setup();
}

void Tutorial::OnActive(std::shared_ptr<ZZ::Data> data) {
  ZZ::Controller::OnActive(std::move(data));
  if (!_engine) return;
  _engine->OnActive();  // the tutorial theme is borrowed before anything is themed
  // The look has to be complete before the Init and SetLook calls below, which pass it on to tray,
  // board and combo pictures.
  if (const Profile::ProfileService* profile = GameManager::ProfileService()) {
    _look.Theme = Themes::Catalogue().GetThemeById(profile->GetCurrentThemeId());
    _look.Night = profile->ThemeColor() == Profile::EThemeColor::Night;
  }
  _links.Tray->Init(_look, nullptr, nullptr);
  // The tray model is cleared before the tray view that was set up on it.
  _tray.OnReset();
  _links.Tray->OnReset();
  _links.Board->Init(10, 10, _look);
  _links.Board->OnReset();
  _links.Combo->SetLook(_look);
  // Forgets a drag left from an earlier showing; an index of 0 or more would make onBeginBlockDrag
  // refuse every block.
  _draggingBlockIndex = -1;
  _currentDraggingBlock = nullptr;
  _links.UiGroup->SetActive(true);
  _links.Hint->GetNode()->SetActive(false);
  _links.PopupPanel->SetLocalScale({0, 0});
  _links.PopupPanel->SetActive(false);
  HidePulseMarkers();
  _links.HandRoot->SetActive(false);
}

// Connects all input before the engine's OnShown runs as the last call, so the first step already
// meets a screen that can react.
void Tutorial::OnShown() {
  ZZ::Controller::OnShown();
  if (!_engine) return;
  _links.Tray->RegisterDragEvents([this](BlockComponent* b, engine::Vec2 p) { onBeginBlockDrag(b, p); },
                                  [this](BlockComponent* b, engine::Vec2 p) { onBlockDrag(b, p); },
                                  [this](BlockComponent* b, engine::Vec2 p) { onEndBlockDrag(b, p); });
  _links.Skip->onClick.AddListener([this] { _engine->OnSkip(); });
  _links.PopupButton->onClick.AddListener([this] {
    // Disabled at the first press, so a second press while the card shrinks can't reach the
    // engine. PreparePopup enables the button again for the next card.
    _links.PopupButton->SetInteractable(false);
    _engine->OnPopupButton();
  });
  engine::DumpRegistry::Register("tutorial", [this] { return TutorialDump(*this); });
  _engine->OnShown();
}

void Tutorial::OnHidden() {
  ZZ::Controller::OnHidden();
  engine::DumpRegistry::Unregister("tutorial");
  if (!_engine) return;
  // OnShown adds its listeners at each showing; if they stayed, one press after a second showing
  // would reach the engine twice.
  _links.Skip->onClick.RemoveAllListeners();
  _links.PopupButton->onClick.RemoveAllListeners();
  _links.Tray->RegisterDragEvents({}, {}, {});
  // The hand stops before the engine is told, because an automatic placement still under way
  // reports back to the engine when it arrives.
  StopHand();
  _engine->OnHidden();
  _links.Board->OnReset();
  _links.Tray->OnReset();
}

void Tutorial::OnDestroy() {
  // The registered function holds this object's pointer, so the entry must be gone before the
  // object is.
  engine::DumpRegistry::Unregister("tutorial");
  _currentHandTweener.Kill();
  // Members are destroyed in reverse order of declaration, which would take _services before
  // _engine. Resetting here ends the engine while the services it was built with still exist.
  _engine.reset();
}

// --- board, tray and texts ---

void Tutorial::LoadBoard(const BoardModel&, const std::vector<GameData::Block>& blocks) {
  // Reads the model handed over in Bind, which is why the board parameter is unused.
  _links.Board->loadBoard();
  // Empty slots are spawned with the rest and emptied afterwards, so list positions stay equal to
  // slot numbers: with an empty middle entry, three types are spawned and then slot 1 is emptied.
  std::vector<int> types;
  for (const auto& block : blocks) types.push_back(block.Type);
  _tray.SpawnNewBlocks(types);
  for (int slot = 0; slot < static_cast<int>(blocks.size()); ++slot)
    if (blocks[static_cast<size_t>(slot)].IsEmpty) _tray.Empty(slot);
  _links.Tray->SpawnNewBlocks(true);
  // No block can be touched after loading until FocusTrayBlock enables the one the step wants.
  for (int slot = 0; slot < 3; ++slot)
    if (BlockComponent* block = _links.Tray->BlockAt(slot)) block->EnableCollider(false);
}

void Tutorial::SetBoardAndBlocksVisible(bool visible) {
  _links.Board->GetNode()->SetActive(visible);
  if (_links.Board->Background != nullptr) _links.Board->Background->GetNode()->SetActive(visible);
  _links.Tray->SetVisible(visible);
  // Only the backdrop picture is switched; the node stays active because it is the parent of the
  // slots.
  if (auto* backdrop = _links.TrayRoot->GetComponent<engine::UiImage>()) backdrop->SetEnabled(visible);
}

void Tutorial::SetSkipVisible(bool visible) {
  _links.Skip->GetNode()->SetActive(visible);
}

void Tutorial::ShowHint(const std::string& text) {
  _links.Hint->SetText(text);
  _links.Hint->GetNode()->SetActive(!text.empty());
}

// Slots without a block are skipped. With slot 1 and draggable false, block 1 gets full alpha, the
// others half, and none reacts to touch.
void Tutorial::FocusTrayBlock(int slot, bool draggable) {
  for (int i = 0; i < 3; ++i) {
    BlockComponent* block = _links.Tray->BlockAt(i);
    if (block == nullptr) continue;
    block->SetAlpha(i == slot ? 1.0f : 0.5f);
    block->EnableCollider(i == slot && draggable);
  }
}

// --- popup card ---

void Tutorial::PreparePopup(const TutorialStep& step) {
  _links.PopupIcon->SetSprite(step.IconPath);
  _links.PopupIcon->GetNode()->SetActive(!step.IconPath.empty());
  _links.PopupTitle->SetText(step.Title);
  _links.PopupMessage->SetText(TutorialLineBreaks(step.Message));
  _links.PopupButtonCaption->SetText(step.CallToActionMessage);
  _links.PopupButton->SetInteractable(true);
  for (int slot = 0; slot < 3; ++slot)
    if (BlockComponent* block = _links.Tray->BlockAt(slot)) block->GetNode()->SetActive(false);
  // A shrink still running from the previous card would go on changing the scale, and its
  // completion would switch off the new card.
  engine::Tweens::KillAll(_links.PopupPanel);
  _links.PopupPanel->SetLocalScale({0, 0});
  _links.PopupPanel->SetActive(false);
  for (engine::ParticleBurst* effect : _links.PopupEffects) {
    effect->Clear();
    effect->GetNode()->SetActive(false);
  }
}

void Tutorial::GrowPopup() {
  _links.PopupPanel->SetActive(true);
  // Grows from the zero scale set by PreparePopup; OutBack overshoots full size slightly before
  // settling.
  engine::Tweens::Scale(_links.PopupPanel, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
}

bool Tutorial::ShowPopupEffect(PopUpEffectType type) {
  // Diamond (1) becomes index 0 and Firework (2) index 1. None (0) wraps round to the largest
  // size_t, so the range test below rejects it as well.
  const auto index = static_cast<size_t>(type) - 1;
  if (index >= _links.PopupEffects.size()) return false;
  engine::ParticleBurst* effect = _links.PopupEffects[index];
  effect->GetNode()->SetActive(true);
  effect->Play();
  // Fireworks go off in a few bursts, coins sparkle twice.
  const int bursts = type == PopUpEffectType::Firework ? 3 : 1;
  // Together with the Play above, fireworks play four times, at 0, 0.45, 0.9 and 1.35 s, and coins
  // twice, at 0 and 0.45 s.
  for (int i = 1; i <= bursts; ++i)
    engine::Tweens::DelayedCall(effect->GetNode(), 0.45f * static_cast<float>(i), [effect] { effect->Play(); });
  return true;
}

void Tutorial::ShrinkPopup() {
  engine::Tweens::KillAll(_links.PopupPanel);
  engine::Node* panel = _links.PopupPanel;
  // The card is switched off only on completion, so the shrinking stays visible.
  engine::Tweens::Scale(panel, 0.0f, 0.25f).SetEase(engine::Ease::InBack).OnComplete([panel] {
    panel->SetActive(false);
  });
}

void Tutorial::HidePopup() {
  engine::Tweens::KillAll(_links.PopupPanel);
  _links.PopupPanel->SetLocalScale({0, 0});
  _links.PopupPanel->SetActive(false);
}

void Tutorial::HideUiGroup() {
  _links.UiGroup->SetActive(false);
}

// --- pulse markers and placement ---

void Tutorial::ShowPulseMarkers(const std::vector<BoardIndex>& indexes, float d) {
  // Walks the markers, not the positions: markers left over are hidden, and positions beyond the
  // ninth get no marker.
  for (size_t j = 0; j < _links.Markers.size(); ++j) {
    engine::UiImage* marker = _links.Markers[j];
    engine::Node* node = marker->GetNode();
    // The old pulse repeats without end and would keep writing alpha over the new one.
    engine::Tweens::KillAll(node);
    marker->SetAlpha(0);
    if (j >= indexes.size()) {
      node->SetActive(false);
      continue;
    }
    node->SetLocalPosition(_links.Board->PointAtIndex(indexes[j].Row, indexes[j].Column));
    node->SetActive(true);
    engine::Sequence pulse = engine::Tweens::NewSequence(node);
    // One round lasts 0.95 of d. With d = 2 the marker brightens for 0.7 s, holds 0.2 s, fades for
    // 0.3 s and stays dark for 0.7 s. The starting delay of one second does not scale with d.
    pulse.Append(fade(marker, 0.9f, 0.35f * d))
        .AppendInterval(0.1f * d)
        .Append(fade(marker, 0.0f, 0.15f * d))
        .AppendInterval(0.35f * d)
        .SetDelay(1.0f)
        .SetLoops(-1);
  }
}

void Tutorial::HidePulseMarkers() {
  for (engine::UiImage* marker : _links.Markers) {
    engine::Tweens::KillAll(marker->GetNode());
    marker->SetAlpha(0);
    marker->GetNode()->SetActive(false);
  }
}

// The type is ignored because the block in the slot carries its own model.
bool Tutorial::PutBlockAt(int slot, int, BoardIndex at) {
  BlockComponent* block = _links.Tray->BlockAt(slot);
  if (block == nullptr) return false;
  // On a player's drop this runs inside onEndBlockDrag, so the drag record is cleared here too.
  if (_currentDraggingBlock == block) {
    _blockMoveTweener.Complete();
    _draggingBlockIndex = -1;
    _currentDraggingBlock = nullptr;
  }
  // Undoes what dragging or dimming left behind, so that the cells reach the board at full size
  // and alpha.
  engine::Tweens::KillAll(block->GetNode());
  block->GetNode()->SetLocalScale({1, 1});
  block->ScaleBlockCellWhenDrag(1.0f);
  block->SetAlpha(1.0f);
  int removedLines = 0;
  // The model places the block (the board is final at once); the board view then takes its cells.
  if (!_engine->BoardForView().PutBlockAt(block->Model, at.Row, at.Column, removedLines)) return false;
  _links.Board->ShowPlacement(block);
  block->EnableCollider(false);
  // Tray model and tray view are emptied together, and only after ShowPlacement and EnableCollider
  // have finished with the block.
  _tray.Empty(slot);
  _links.Tray->ReleaseSlot(slot);
  return true;
}

void Tutorial::ReturnBlockToSlot(int slot) {
  BlockComponent* block = _links.Tray->BlockAt(slot);
  if (block == nullptr) return;
  // The pick-up move must end first, or it would pull the block away from its slot again.
  _blockMoveTweener.Complete();
  block->ScaleBlockCellWhenDrag(1.0f);
  _links.Tray->PutDraggingBlockBack(slot, block);
  block->ShowDropFailedAnimation();
  if (_currentDraggingBlock == block) {
    _draggingBlockIndex = -1;
    _currentDraggingBlock = nullptr;
  }
}

void Tutorial::ShowComboEffect(int lines) {
  _links.Combo->ShowComboEffect(0, lines, {0, 0}, 0, true);
}

// --- dragging ---

engine::Vec2 Tutorial::getBlockPosition(int type, engine::Vec2 p) const {
  // The game screen's drag maths without the lowest drag height, lifted 10 units more.
  const engine::ScreenMapping& mapping = engine::CanvasSpace::Mapping();
  DragGeometry geometry;
  geometry.CanvasWidth = engine::CanvasSpace::CanvasSize().x;
  geometry.CanvasHeight = engine::CanvasSpace::CanvasSize().y;
  // Screen size in pixels is worked out from the canvas: a canvas 1000 units wide at scale 0.5
  // gives 500 pixels.
  geometry.ScreenWidth = geometry.CanvasWidth * mapping.scale;
  geometry.ScreenHeight = geometry.CanvasHeight * mapping.scale;
  // So far down that the lower limit never takes effect.
  geometry.BlockPositionMinY = -1e9f;
  const engine::Vec2 lifted = geometry.getBlockPosition(type, p);
  return {lifted.x, lifted.y + (TutorialStepEngine::DragLift - 135.0f)};
}

engine::Vec2 Tutorial::FingerFor(int type, engine::Vec2 blockCentre) {
  // The reverse of the drag lift, since a held block floats above the finger: a height entry of 2
  // puts the finger 92 units plus DragLift below the centre. The type must be a valid index, as it
  // is not checked here.
  const float lift = GameConstants::BlockHeights[static_cast<size_t>(type)] * 46.0f + TutorialStepEngine::DragLift;
  return {blockCentre.x, blockCentre.y - lift};
}

engine::Vec2 Tutorial::LandingCentre(int type, BoardIndex at) const {
  const BlockModel block(type);
  const engine::Vec2 anchor = _links.Board->PointAtIndex(at.Row, at.Column);
  // An even extent has its anchor left of / above the middle of the shape.
  const float dx = block.Columns() % 2 == 0 ? 0.5f : 0.0f;
  // Rows count downwards while y grows upwards, hence the minus below. A block 2 columns wide and
  // 3 rows high has its centre half a pitch right of the anchor and level with it.
  const float dy = block.Rows() % 2 == 0 ? 0.5f : 0.0f;
  return {anchor.x + dx * BlockComponent::Pitch, anchor.y - dy * BlockComponent::Pitch};
}

engine::Vec2 Tutorial::SlotCentre(int slot) const {
  return _links.TrayRoot->LocalPosition() + _links.Tray->SlotPosition(slot);
}

void Tutorial::onBeginBlockDrag(BlockComponent* block, engine::Vec2 p) {
  _blockMoveTweener.Complete();
  const int slot = _links.Tray->SlotOf(block);
  // Refuses a second block while one is held, and a block the current step does not allow.
  if (_draggingBlockIndex >= 0 || !_engine->CanDrag(slot)) return;
  engine::Tweens::KillAll(block->GetNode());
  // The engine hears of the drag only once the tray has really given up the block.
  if (_links.Tray->PopDraggingBlock(block) < 0) return;
  _engine->OnBeginDrag(slot);
  _blockMoveTweener = engine::Tweens::MoveLocal(block->GetNode(), getBlockPosition(block->Type(), p), 0.15f);
  engine::Tweens::Scale(block->GetNode(), 1.0f, 0.15f);
  block->ScaleBlockCellWhenDrag(0.92f);
  _draggingBlockIndex = slot;
  _currentDraggingBlock = block;
}

void Tutorial::onBlockDrag(BlockComponent* block, engine::Vec2 p) {
  _blockMoveTweener.Complete();
  // Ignores moves of a block whose pick-up was refused.
  if (_currentDraggingBlock == nullptr || block != _currentDraggingBlock) return;
  block->GetNode()->SetLocalPosition(getBlockPosition(block->Type(), p));
  block->GetNode()->SetLocalScale({1, 1});
}

void Tutorial::onEndBlockDrag(BlockComponent* block, engine::Vec2 p) {
  _blockMoveTweener.Complete();
  if (_currentDraggingBlock == nullptr || block != _currentDraggingBlock) return;
  // The position is worked out afresh from the release point, so the drop does not depend on a
  // move event having come before.
  const engine::Vec2 q = getBlockPosition(block->Type(), p);
  block->GetNode()->SetLocalPosition(q);
  const engine::Vec2 index = _links.Board->IndexAtPoint(q);
  const BoardIndex at = RoundToBoardIndex(index.x, index.y, block->Model.Rows(), block->Model.Columns());
  block->ScaleBlockCellWhenDrag(1.0f);
  // Copied because OnDrop may run PutBlockAt or ReturnBlockToSlot, and both can set the member to
  // -1.
  const int slot = _draggingBlockIndex;
  _engine->OnDrop(slot, at);  // places it, or sends it back through ReturnBlockToSlot
  // Also covers a drop that ended without either of those methods clearing the record.
  _draggingBlockIndex = -1;
  _currentDraggingBlock = nullptr;
}

}  // namespace Scenes
