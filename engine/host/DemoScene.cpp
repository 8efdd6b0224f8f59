/*
 * Builds a small interactive scene in code: a title, a card with a tiled picture and click
 * counter, a button, and a block that can be dragged. Small helpers create nodes and stack
 * coloured panels on them, and Build assembles these under one canvas. Afterwards the scene is
 * driven by listeners that hold plain node and label pointers, so those objects must outlive the
 * listeners. The click count lives in PlayerPrefs, not in the scene.
 */
#include "engine/host/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"

namespace engine {
namespace {

Color Hex(const char* hex) {
  return Color::FromHex(hex, Color::White());
}

// The demo's palette: calm blue-grey chrome, one indigo accent, four cell colours.
const Color kBackground = Hex("#EEF1F8");
const Color kBackgroundShape = Hex("#E2E7F4");
const Color kInk = Hex("#262B40");
const Color kMutedInk = Hex("#5D6583");
const Color kCard = Hex("#FFFFFF");
const Color kShadow = Hex("#262B40").WithAlpha(0.10f);
const Color kTile = Hex("#E4E8F2");
const Color kAccent = Hex("#5B63F0");
// Build picks from this list by index (0 to 4 in the picture, 1 for the drag block), so reordering
// recolours the scene and shortening it breaks those lookups.
const Color kCells[] = {Hex("#FF8A65"), Hex("#4FC3F7"), Hex("#81C784"), Hex("#FFCA4F"), Hex("#9C7CF4")};

Node* Box(Node* parent, const std::string& name, Vec2 position, Vec2 size) {
  Node* n = parent->CreateChild(name);
  n->SetAnchoredPosition(position);
  n->SetSize(size);
  return n;
}

// Raycasts are off by default, so decorative panels do not become pointer targets; the button and
// the drag block turn them on.
UiImage* Panel(Node* node, Color color, float radius, bool raycast = false) {
  auto* image = node->AddComponent<UiImage>("", color);
  image->SetCornerRadius(radius);
  image->SetRaycastTarget(raycast);
  return image;
}

Label* Text(Node* parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
            float fontSize, Color color, FontId font) {
  Node* n = Box(parent, name, position, size);
  auto* label = n->AddComponent<Label>(text, fontSize, color);
  label->SetFont(font);
  return label;
}

// A soft shadow under a rounded panel: a slightly larger, faint panel a little lower.
void Shadow(Node* parent, Vec2 position, Vec2 size, float radius) {
  // Growing by 12 adds 6 on each side, hence the radius plus 6 to keep the corners parallel. The
  // button's 560 by 150 becomes 572 by 162, centred 14 lower. Callers add the shadow before its
  // panel so that it comes first among the siblings.
  Panel(Box(parent, "Shadow", position + Vec2{0, -14}, size + Vec2{12, 12}), kShadow, radius + 6);
}

// A puzzle cell with a soft bevel: dark lower-right rim, light upper-left rim, face and gloss.
UiImage* Cell(Node* node, Color color, float size) {
  // All measures scale with size. At 138 the light layer is 131.1 wide and shifted by 3.45, half
  // of what it lost, so it sits flush with the upper-left edges and leaves a 6.9 dark strip at the
  // lower right. The face is 121.44 wide, leaving 8.28 of rim around it.
  const float r = size * 0.2f;
  // The rim is the image on the node itself, the other layers being children; returning it lets
  // the caller make the whole cell a pointer target.
  UiImage* rim = Panel(node, color * Color{0.78f, 0.78f, 0.78f, 1.0f}, r);
  Panel(Box(node, "Light", {-size * 0.025f, size * 0.025f}, {size * 0.95f, size * 0.95f}),
        color.Lerp(Color::White(), 0.45f), r * 0.95f);
  Panel(Box(node, "Face", {0, 0}, {size * 0.88f, size * 0.88f}), color, r * 0.85f);
  Panel(Box(node, "Gloss", {0, size * 0.2f}, {size * 0.72f, size * 0.3f}), Color::White().WithAlpha(0.18f),
        size * 0.15f);
  return rim;
}

void Build(Scene& scene) {
  scene.CreateRoot("EventSystem")->AddComponent<EventSystem>();

  Node* canvasNode = scene.CreateRoot("Canvas");
  canvasNode->AddComponent<Canvas>();
  const Vec2 screen = CanvasSpace::CanvasSize();

  Node* background = canvasNode->CreateChild("Background");
  background->StretchToParent();
  Panel(background, kBackground, 0);
  // A radius of half the size makes a circle. Its centre is 160 below the top edge, so 150 of its
  // 310 radius runs off the screen; the second one just touches the bottom edge.
  Panel(Box(canvasNode, "Blob", {-420, screen.y * 0.5f - 160}, {620, 620}), kBackgroundShape, 310);
  Panel(Box(canvasNode, "Blob", {470, -screen.y * 0.5f + 260}, {520, 520}), kBackgroundShape, 260);

  Text(canvasNode, "Title", "Engine demo", {0, 700}, {1000, 120}, 92, kInk, FontId::Display);
  Text(canvasNode, "Subtitle", "Tap the button, drag the block", {0, 610}, {1000, 60}, 40, kMutedInk,
       FontId::Body);

  // The card: a small tiled picture and the click counter.
  const Vec2 cardPos{0, 210};
  const Vec2 cardSize{900, 700};
  Shadow(canvasNode, cardPos, cardSize, 56);
  Node* card = Box(canvasNode, "Card", cardPos, cardSize);
  Panel(card, kCard, 56);
  Node* picture = Box(card, "Picture", {0, 70}, {470, 470});
  Panel(picture, kTile.Lerp(kInk, 0.06f), 36);
  // Each entry is an index into kCells, or -1 for an empty slot. Row 0 is the top row because y is
  // (1 - row) * 150: row 0, column 2 lands at (150, 150) with colour 3. The 150 pitch leaves gaps
  // of 12 between cells of 138.
  const int filled[3][3] = {{0, -1, 3}, {0, 1, 3}, {0, 0, 4}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Node* cell = Box(picture, "Cell", {(col - 1) * 150.0f, (1 - row) * 150.0f}, {138, 138});
      if (filled[row][col] < 0) {
        Panel(cell, kTile, 26);
      } else {
        Cell(cell, kCells[filled[row][col]], 138);
      }
    }
  }
  const int stored = PlayerPrefs::GetInt("demo_clicks", 0);
  Label* counter = Text(card, "ClickCount", "Clicks: " + std::to_string(stored), {0, -255}, {800, 90}, 64,
                        kInk, FontId::Display);

  // The button: indigo, white text, a pop on every click.
  const Vec2 buttonPos{0, -300};
  const Vec2 buttonSize{560, 150};
  Shadow(canvasNode, buttonPos, buttonSize, 75);
  Node* buttonNode = Box(canvasNode, "TapButton", buttonPos, buttonSize);
  Panel(buttonNode, kAccent, 75, true);
  auto* button = buttonNode->AddComponent<Button>();
  Text(buttonNode, "Caption", "Tap me", {0, 0}, buttonSize, 58, Color::White(), FontId::Display);
  button->onClick.AddListener([counter, buttonNode] {
    // The count is read back from the store on each click, so the listener keeps no copy that
    // could go stale.
    const int clicks = PlayerPrefs::GetInt("demo_clicks", 0) + 1;
    PlayerPrefs::SetInt("demo_clicks", clicks);
    counter->SetText("Clicks: " + std::to_string(clicks));
    // A click during a pop restarts it from the resting scale.
    Tweens::KillAll(buttonNode);
    buttonNode->SetLocalScale({1.0f, 1.0f});
    UiTweens::PunchScale(buttonNode, 0.12f, 0.35f);
  });

  // The draggable block: lifts while dragged and stays inside the screen.
  Node* block = Box(canvasNode, "DragBlock", {0, -600}, {170, 170});
  Cell(block, kCells[1], 170)->SetRaycastTarget(true);
  auto* trigger = block->AddComponent<EventTrigger>();
  // Lifting and dropping set absolute scales, so a repeated event cannot compound them.
  trigger->onBeginDrag.AddListener([block](PointerEventData&) { block->SetLocalScale({1.1f, 1.1f}); });
  trigger->onDrag.AddListener([block](PointerEventData& e) {
    // The limits are for the block's centre: 85 is half its resting size, so a 1080 by 1920 canvas
    // allows x within 455 and y within 875 of the middle. std::clamp needs a canvas of at least
    // 170 each way.
    const Vec2 half = CanvasSpace::CanvasSize() * 0.5f - Vec2{85, 85};
    // The delta is added to the already clamped position, so movement past an edge is forgotten
    // and the block leaves the edge as soon as the pointer turns back.
    Vec2 p = block->WorldPosition() + e.delta;
    p.x = std::clamp(p.x, -half.x, half.x);
    p.y = std::clamp(p.y, -half.y, half.y);
    block->SetWorldPosition(p);
  });
  trigger->onEndDrag.AddListener([block](PointerEventData&) { block->SetLocalScale({1.0f, 1.0f}); });
  Text(canvasNode, "Hint", "Drag me anywhere", {0, -740}, {800, 60}, 36, kMutedInk, FontId::Body);
}

}  // namespace

// The host opens on this scene when the same name is given as BootstrapConfig::firstScene.
void RegisterDemoScene(const std::string& name) {
  SceneSystem::Register(name, Build);
}

}  // namespace engine
