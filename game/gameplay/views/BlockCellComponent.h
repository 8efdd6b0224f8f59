// One cell of a block: in the tray as part of an offered block, then on the board once placed.
#pragma once

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/gameplay/views/BoardLook.h"

// A rounded cell drawn by two images: Background (the block colour or the theme's sprite) and
// ElementalTexture (the theme's overlay). Lives on a pooled node of size 92 x 92.
class BlockCellComponent : public engine::Component {
 public:
  // Side of a cell in canvas units (the pitch of 97 leaves a gap of 5).
  static constexpr float Size = 92;

  // Makes a cell node under parent with both images.
  static engine::Node* Create(engine::Node* parent);

  // The block type the cell belongs to.
  int Type() const { return _type; }
  // Takes a type, off the board, and redraws.
  void Init(int type, const BoardLook& look);
  // The cell now belongs to the board; redraws with the board sprite.
  void OnPutIntoGrid(const BoardLook& look);
  // Redraws for the theme.
  void Refresh(const BoardLook& look);
  // Sets the pivot of the cell (both images follow the node).
  void SetPivot(float x, float y);
  // Tints the background.
  void SetColor(engine::Color color);
  // Sets the alpha of both images, stopping a running fade first.
  void SetAlpha(float alpha);
  // Both images jump to alpha 0.3 and fade to 1 in 0.5 s.
  void Show();
  // Makes the cell fresh for reuse: scale 1, pivot centre, images visible, no tweens.
  void ResetForPool();
  // The removal animation of a cleared cell: by the number of lines removed, row or column, after
  // delayInSeconds; onComplete runs at the end (the board returns the cell to the pool).
  void Explosion(int combo, bool isRowAnim, float delayInSeconds, const BoardLook& look,
                 std::function<void()> onComplete);

 private:
  // The type of the cell.
  int _type = 0;
  // On the board (true) or part of an offered block.
  bool _isOnGrid = false;
  // The coloured body.
  engine::UiImage* Background = nullptr;
  // The theme's overlay on top of the body.
  engine::UiImage* ElementalTexture = nullptr;
  // The running fade of the background.
  engine::Tween _fade;
};
