/*
 * Builds small canvases and checks them in two ways: the drawing tests read pixels back from an
 * offscreen renderer, while the widget and effect tests send input or let time pass and then read
 * the state of the components. A scene is filled inside the callback given to Load, which hands
 * raw pointers to nodes and components out to the test body. From there the test steps the 1/60 s
 * clock. The pointer helpers run a frame themselves, but queued text, queued edit keys and changes
 * to drawing or layout are followed by an explicit Frame before the result is read.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using uitest::UiFixture;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The pixel under a canvas point of the last frame.
engine::Image::Pixel PixelAt(engine::Renderer& r, Vec2 canvasPoint) {
  // Capture reads the last drawn picture, so a change made since then shows up here only after
  // another Frame.
  const engine::Image picture = r.Capture();
  const Vec2 p = engine::CanvasSpace::CanvasToScreen(canvasPoint);
  return picture.AtBottomUp(static_cast<int>(p.x), static_cast<int>(p.y));
}

using UiDrawing = UiFixture;

// The boxes overlap on purpose: red spans x -200 to 200 and blue spans -100 to 300. The point x =
// 50 lies in both and shows who wins, while x = -150 lies in red alone and shows that red was
// drawn at all.
TEST_F(UiDrawing, OverlapShowsTheLaterSiblingOrTheHigherCanvas) {
  UseRenderer(108, 192);
  struct Case {
    int redOrder;  // red is in the first canvas, blue in a later one
    int blueOrder;
    bool redFirstSibling;  // when both are in one canvas: is red the earlier sibling
    bool oneCanvas;
    engine::Image::Pixel expected;
  };
  const engine::Image::Pixel red{255, 0, 0, 255};
  const engine::Image::Pixel blue{0, 0, 255, 255};
  const Case cases[] = {
      {0, 0, true, true, blue},                              // later sibling on top
      {0, 0, false, true, red},  {0, 0, true, false, blue},  // equal orders: hierarchy order
      {3, 0, true, false, red},                              // higher sorting order wins
      {0, 3, true, false, blue},
  };
  for (const Case& c : cases) {
    Load([&](engine::Scene& scene, Node* canvas) {
      RootCanvas()->SetSortingOrder(c.redOrder);
      Node* blueParent = canvas;
      // With two canvases, blue moves to a second root created after the first, so at equal
      // sorting orders it is the later one in the hierarchy and is expected on top.
      if (!c.oneCanvas) {
        blueParent = scene.CreateRoot("Other");
        blueParent->AddComponent<engine::Canvas>()->SetSortingOrder(c.blueOrder);
      }
      // Creation order sets sibling order, so blue is made before red here and after red below.
      // The two conditions are exact opposites, which gives one blue box per case.
      if (c.oneCanvas && !c.redFirstSibling) Box(blueParent, "Blue", {100, 0}, {400, 400}, kBlue);
      Box(canvas, "Red", {0, 0}, {400, 400}, kRed);
      if (!c.oneCanvas || c.redFirstSibling) Box(blueParent, "Blue", {100, 0}, {400, 400}, kBlue);
    });
    const auto got = PixelAt(*renderer, {50, 0});
    EXPECT_EQ(got, c.expected) << c.redOrder << "/" << c.blueOrder << " one canvas " << c.oneCanvas
                               << " red first " << c.redFirstSibling << " got " << int(got.r) << ","
                               << int(got.b);
    EXPECT_EQ(PixelAt(*renderer, {-150, 0}), red);  // only red there
  }
}

// One picture covers three ways of hiding. The white backdrop is created first, so it lies under
// the rest and any spot where nothing else is drawn reads as pure white.
TEST_F(UiDrawing, GroupAlphaInactiveNodesAndMasksHideWhatTheyShould) {
  UseRenderer(108, 192);
  engine::CanvasGroup* group = nullptr;
  Node* hidden = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    Box(canvas, "Back", {0, 0}, {1080, 1920}, Color::White());
    Node* faded = Box(canvas, "Faded", {-300, 0}, {200, 200}, kRed);
    group = faded->AddComponent<engine::CanvasGroup>();
    hidden = Box(canvas, "Hidden", {0, 0}, {200, 200}, kBlue);
    Node* mask = canvas->CreateChild("Mask");
    mask->SetAnchoredPosition({300, 0});
    mask->SetSize({200, 200});
    mask->AddComponent<engine::RectMask>();
    Box(mask, "Wide", {0, 0}, {600, 200}, kBlue);  // sticks out of its mask on both sides
  });
  // Both changes come after Load has drawn its frames, so the Frame below is needed to get them
  // into the picture.
  hidden->SetActive(false);
  group->SetAlpha(0.5f);
  Frame();
  const auto faded = PixelAt(*renderer, {-300, 0});
  EXPECT_EQ(faded.r, 255);
  // Red at half alpha over white leaves green at 0.5 * 0 + 0.5 * 255 = 127.5, with a tolerance for
  // blending and rounding. The red channel is 255 in both layers, so it stays exact.
  EXPECT_NEAR(faded.g, 128, 2);  // half red over white
  EXPECT_EQ(PixelAt(*renderer, {0, 0}), (engine::Image::Pixel{255, 255, 255, 255}));
  EXPECT_EQ(PixelAt(*renderer, {300, 0}), (engine::Image::Pixel{0, 0, 255, 255}));
  // The mask spans x 200 to 400 and its child spans 0 to 600. At 460 the child would be blue
  // without the clip, so white proves the mask cut it.
  EXPECT_EQ(PixelAt(*renderer, {460, 0}), (engine::Image::Pixel{255, 255, 255, 255}));  // clipped
}

using UiWidgets = UiFixture;

// Follows one list from top to bottom and part of the way back. The normalised position is 1 at
// the top and 0 at the bottom, while the content's anchored y runs the other way, from 0 to the
// scroll range of 600.
TEST_F(UiWidgets, ScrollViewClipsHitsAndReportsItsNormalisedPosition) {
  engine::ScrollRect* scroll = nullptr;
  std::vector<int> clicked;
  std::vector<float> reported;
  Load([&](engine::Scene&, Node* canvas) {
    Node* view = canvas->CreateChild("List");
    view->SetSize({400, 400});
    scroll = engine::ScrollRect::Create(view);
    // Without inertia the content stops where the drag leaves it, so the position checked a few
    // frames after the release is the one the drag produced.
    scroll->SetInertia(false);
    auto* grid = scroll->Content()->AddComponent<engine::GridLayout>();
    grid->SetCellSize({400, 100});
    grid->SetConstraintColumnCount(1);
    // The content's height comes from the grid: ten rows of 100 give 1000, and the scroll range is
    // computed from that.
    grid->SetFitHeightToContent(true);
    for (int i = 0; i < 10; ++i) {
      Node* item = Box(scroll->Content(), "Item", {0, 0}, {400, 100});
      // The index is captured by value because the loop variable is gone by the time a tap
      // arrives; the vector is captured by reference and has to outlive the taps.
      item->AddComponent<engine::Button>()->onClick.AddListener([&clicked, i] { clicked.push_back(i); });
    }
    scroll->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
  });
  Frame();
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 600.0f);  // 10 rows of 100 in a view of 400
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

  Tap({0, 150});   // first row (the top edge of the view is at +200)
  Tap({0, 250});   // above the view: item 0 would be there if it were not clipped... nothing
  Tap({0, -250});  // below the view: item 4 sits there, clipped away
  // Rows above and below the view must be unreachable for input as well as invisible, so three
  // taps leave a single click.
  EXPECT_EQ(clicked, std::vector<int>{0});

  scroll->SetVerticalNormalizedPosition(0.0f);
  // Setting the position moves the content and reports the new value at once, before another frame
  // runs.
  EXPECT_FLOAT_EQ(scroll->Content()->Rect().anchoredPosition.y, 600.0f);
  ASSERT_FALSE(reported.empty());
  EXPECT_FLOAT_EQ(reported.back(), 0.0f);
  Frame();
  Tap({0, -150});  // the last row is at the bottom of the view now
  EXPECT_EQ(clicked.back(), 9);

  // Dragging down moves the content with the pointer from where the drag began (after the first
  // 50-unit step crossed the threshold): 250 of the 600 units back up the list.
  Press({0, -100});
  // The pointer travels 300 units in six steps, but the first step is spent on starting the drag.
  // The content therefore moves 250, from y = 600 to 350, which is a normalised position of 1 -
  // 350 / 600, about 0.417.
  for (int i = 1; i <= 6; ++i) Move({0, -100.0f - 50.0f * static_cast<float>(i)});
  Release({0, -400});
  Frames(3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 350.0f / 600.0f, 1e-4);
  // The two clicks are rows 0 and 9 from the taps above. The drag began on a row's button and must
  // not count as a third.
  EXPECT_EQ(clicked.size(), 2u);  // the drag clicked nothing
}

// Covers the default scroll behaviour, with inertia left on. The content is 2000 high in a view of
// 400, so there is ample room to glide without reaching the far end.
TEST_F(UiWidgets, ElasticScrollSpringsBackAndInertiaGlides) {
  engine::ScrollRect* scroll = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    Node* view = canvas->CreateChild("List");
    view->SetSize({400, 400});
    scroll = engine::ScrollRect::Create(view);
    scroll->Content()->SetSize({0, 2000});
  });
  Press({0, 0});
  Move({0, -60});  // pull past the top
  Move({0, -120});
  // A negative y means the content was pulled below its resting place at the top. The pointer
  // moved 120, so a value strictly between -120 and 0 shows that the pull is damped rather than
  // blocked.
  EXPECT_LT(scroll->Content()->Rect().anchoredPosition.y, 0.0f);
  EXPECT_GT(scroll->Content()->Rect().anchoredPosition.y, -120.0f);  // rubber band gives less
  Release({0, -120});
  Frames(60);
  // One second is enough for the spring to settle on the edge itself, not merely close to it.
  EXPECT_FLOAT_EQ(scroll->Content()->Rect().anchoredPosition.y, 0.0f);

  Press({0, -100});
  // Four moves of 40 units, one per frame, give the content an upward speed that the release hands
  // over to inertia.
  for (int i = 1; i <= 4; ++i) Move({0, -100.0f + 40.0f * static_cast<float>(i)});
  Release({0, 60});
  const float atRelease = scroll->Content()->Rect().anchoredPosition.y;
  Frames(30);
  EXPECT_GT(scroll->Content()->Rect().anchoredPosition.y, atRelease + 20.0f);  // glided on
  Frames(240);
  // The comparison is exact, so the glide has to end at a velocity of zero; a speed that only kept
  // shrinking would fail after these four seconds.
  EXPECT_EQ(scroll->Velocity(), 0.0f);
}

// Edits go through the input queues and take effect in the next frame. The character limit of 6
// and the caret count characters, not bytes, which is why the text contains a letter that takes
// two bytes in UTF-8.
TEST_F(UiWidgets, InputFieldTakesTypedTextWhileSelected) {
  engine::InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
  Load([&](engine::Scene&, Node* canvas) {
    Node* n = Box(canvas, "Name", {0, 0}, {600, 100});
    field = engine::InputField::Create(n, 40, "Your name");
    field->SetCharacterLimit(6);
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    Box(canvas, "Elsewhere", {0, -500}, {200, 200});
  });
  // The frame consumes this text although no field is selected. If it were kept, it would turn up
  // in the field after the tap below.
  engine::Input::QueueText("ignored");  // not selected yet
  Frame();
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(field->Placeholder()->Enabled());

  Tap({0, 0});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(engine::Input::TextInputWanted());
  engine::Input::QueueText("Zoë");
  Frame();
  EXPECT_EQ(field->Text(), "Zoë");
  EXPECT_FALSE(field->Placeholder()->Enabled());
  // Backspace must remove the whole two-byte letter and leave "Zo". Home then puts the caret at 0,
  // so the next text goes in front.
  engine::Input::QueueEditKey(engine::EditKey::Backspace);
  engine::Input::QueueEditKey(engine::EditKey::Home);
  Frame();
  engine::Input::QueueText("ABCDEF");  // only four more characters fit
  Frame();
  // Two of six characters are in use, so "ABCD" is inserted, "EF" is dropped and the caret ends
  // behind the inserted part at 4.
  EXPECT_EQ(field->Text(), "ABCDZo");
  EXPECT_EQ(field->CaretPosition(), 4);
  // The field is full when this arrives, so it is refused even though the Delete in the same frame
  // makes room later. Right moves the caret from 4 to 5, behind the Z, and Delete then removes the
  // "o".
  engine::Input::QueueText("!");  // full
  engine::Input::QueueEditKey(engine::EditKey::Right);
  engine::Input::QueueEditKey(engine::EditKey::Delete);
  Frame();
  EXPECT_EQ(field->Text(), "ABCDZ");
  // One entry per real change of the text: the refused character and the caret moves report
  // nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zo", "ABCDZo", "ABCDZ"}));

  Tap({0, -500});  // tapping elsewhere ends the edit
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(engine::Input::TextInputWanted());
  EXPECT_EQ(ends, std::vector<std::string>{"ABCDZ"});
  engine::Input::QueueText("x");
  Frame();
  EXPECT_EQ(field->Text(), "ABCDZ");
}

// Values are reported for taps only. Setting the state without notifying still updates the
// graphic, and a toggle that is not interactable keeps its state when tapped.
TEST_F(UiWidgets, ToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
  engine::Toggle* toggle = nullptr;
  engine::UiImage* check = nullptr;
  std::vector<bool> values;
  Load([&](engine::Scene&, Node* canvas) {
    Node* n = Box(canvas, "Sound", {0, 0}, {200, 100});
    toggle = n->AddComponent<engine::Toggle>();
    Node* checkNode = n->CreateChild("Check");
    check = checkNode->AddComponent<engine::UiImage>("", Color::White());
    check->SetRaycastTarget(false);
    toggle->SetCheckGraphic(check);
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  });
  EXPECT_FALSE(check->Enabled());
  Tap({0, 0});
  Tap({0, 0});
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check->Enabled());
  toggle->SetInteractable(false);
  Tap({0, 0});
  // The two taps account for both entries, on and then off. The silent change and the blocked tap
  // add none.
  EXPECT_EQ(values, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UiWidgets, GridPlacesCellsFromTheStartCorner) {
  std::vector<Node*> cells;
  engine::GridLayout* grid = nullptr;
  Load([&](engine::Scene&, Node* canvas) {
    Node* n = canvas->CreateChild("Grid");
    n->SetSize({330, 400});
    grid = n->AddComponent<engine::GridLayout>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({15, 10});
    for (int i = 0; i < 5; ++i) cells.push_back(n->CreateChild("Cell"));
  });
  // 3 columns fit 330 (3 * 100 + 2 * 15); the grid's top-left corner is (-165, 200).
  EXPECT_EQ(grid->Columns(), 3);
  // The rectangles give the lower left corner and the size, so the first cell's y is 200 - 50 =
  // 150. A column step is 100 + 15, which puts the third cell at x = -165 + 230 = 65, and a row
  // step is 50 + 10, which puts the next row at y = 90.
  EXPECT_EQ(cells[0]->WorldRect(), (engine::Rect{-165, 150, 100, 50}));
  EXPECT_EQ(cells[2]->WorldRect(), (engine::Rect{65, 150, 100, 50}));
  EXPECT_EQ(cells[3]->WorldRect(), (engine::Rect{-165, 90, 100, 50}));

  grid->SetStartCorner(engine::GridLayout::Corner::LowerRight);
  grid->SetConstraintColumnCount(2);
  cells[1]->SetActive(false);  // inactive children take no cell
  Frame();
  // Cells now fill leftwards and upwards from (165, -200). The first starts at x = 165 - 100 = 65,
  // and cell 2 takes the second column at 65 - 115 = -50 because cell 1 is inactive. Cell 3 then
  // opens the next row at y = -200 + 60 = -140.
  EXPECT_EQ(cells[0]->WorldRect(), (engine::Rect{65, -200, 100, 50}));
  EXPECT_EQ(cells[2]->WorldRect(), (engine::Rect{-50, -200, 100, 50}));
  EXPECT_EQ(cells[3]->WorldRect(), (engine::Rect{65, -140, 100, 50}));
}

}  // namespace

namespace {

using uitest::UiFixture;
using UiEffects = UiFixture;

TEST_F(UiEffects, ParticleBurstLivesItsLifetimeAndSafeAreaFollowsTheInsets) {
  engine::ParticleBurst* burst = nullptr;
  engine::Node* safe = nullptr;
  Load([&](engine::Scene&, engine::Node* canvas) {
    burst = canvas->CreateChild("Burst")->AddComponent<engine::ParticleBurst>();
    burst->count = 12;
    // Equal limits leave no spread in the lifetimes, so the particles die together and the end of
    // the burst can be pinned to a frame.
    burst->minLifetime = burst->maxLifetime = 0.5f;
    safe = canvas->CreateChild("Safe");
    safe->AddComponent<engine::SafeArea>();
  });
  burst->Play();
  EXPECT_EQ(burst->AliveCount(), 12u);
  // At 60 frames per second half a second is 30 frames. Checking at 29 and 31 keeps clear of
  // rounding in the summed time at exactly 30.
  Frames(29);
  EXPECT_TRUE(burst->IsPlaying());
  Frames(2);  // half a second has passed
  EXPECT_FALSE(burst->IsPlaying());

  EXPECT_EQ(safe->WorldRect(), (engine::Rect{-540, -960, 1080, 1920}));  // desktop: no insets
  engine::CanvasSpace::SetSafeInsets({0, 60, 0, 120});                   // pixels: bottom bar, notch
  Frame();
  // The bottom edge rises by 60, from -960 to -900, and the height loses both insets: 1920 - 60 -
  // 120 = 1740. Pixels equal canvas units here because of the default screen size.
  EXPECT_EQ(safe->WorldRect(), (engine::Rect{-540, -900, 1080, 1740}));
  // The insets are set through a static call rather than on the scene, and the fixture's own setup
  // does not mention them, so they are cleared here for the tests that follow.
  engine::CanvasSpace::SetSafeInsets({});
}

}  // namespace
