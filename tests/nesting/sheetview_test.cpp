/*
 * Checks the sheet view through the drawing steps a RecordingSurface keeps, and the placing of the
 * window's controls. A paint reads the size boxes and the sheet count, leaves the sheet width,
 * sheet length and strip length in the part data, sets the scale, and draws the sheets, then the
 * parts and copies, and last the selection mark. The checks pick steps by kind and colour and rely
 * on their order. The layout tests call LayOutNestingWindow before they ask for the control
 * places, which depend on the window size given there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nesting/PartOutlines.h"
#include "nesting/SheetView.h"
#include "platform/Files.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

using Kind = Primitive::Kind;

TEST(SheetViewTest, ScaleTable) {
  struct Case {
    const char* mode;
    double w, h, strip, width;
    double right, top;
  };
  // The false view scales the height on its own, so its top is 48 + 1.5 here. The other modes keep
  // one scale both ways, and the tighter direction decides. A view of 9480 x 5561 has a ratio of
  // about 1.70, below the strip's 288 / 48 = 6, so the strip fills the width and the top becomes
  // 288 x 5561 / 9480 + 1.5 = 170.44.
  const Case cases[] = {
      // 9480 / 5561 < 288 / 48: the strip fills the width.
      {kFullView, 9480, 5561, 288, 48, 289.5, 288 * 5561.0 / 9480 + 1.5},
      {kFalseView, 9480, 5561, 288, 48, 289.5, 49.5},
      // 5 sheets in the wide view: 32767 / 5561 < 480 / 48.
      {kWideView, 32767, 5561, 480, 48, 481.5, 480 * 5561.0 / 32767 + 1.5},
      // A view wider than the strip's proportion: the strip fills the height.
      {kWideView, 32767, 1000, 288, 48, 48 * 32.767 + 1.5, 49.5},
      {kFullView, 9480, 5561, 96, 96, 96 * 9480 / 5561.0 + 1.5, 97.5},
  };
  for (const Case& t : cases) {
    const SheetViewRect r = SheetViewScale(t.mode, t.w, t.h, t.strip, t.width);
    EXPECT_EQ(r.left, -1.5);
    EXPECT_EQ(r.bottom, -1.5);
    EXPECT_DOUBLE_EQ(r.right, t.right) << t.mode << " " << t.w;
    EXPECT_DOUBLE_EQ(r.top, t.top) << t.mode << " " << t.w;
  }
  EXPECT_NEAR(SheetViewScale(kFullView, 9480, 5561, 288, 48).top, 170.44, 0.005);
}

struct Fixture {
  NestingData d;
  NestingControls c;
  RecordingSurface view{2184, 371};
  // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
  // constructor. Of the parts loaded, 1 is transom.vq with 5 points, 3 is bhead2.vq with none and
  // 4 is chine1.vq with 14.
  Fixture() {
    EXPECT_TRUE(CopyFile(FixturePath("handplot.txt"), "handplot.txt"));
    LoadPartOutlines(d, c);
  }
  void paint() {
    // Without this the checks would also count what an earlier paint drew.
    view.ops.clear();
    PaintSheetView(view, d, c);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Primitive& p : view.Of(Kind::Text)) out.push_back(p.text);
    return out;
  }
};

TEST(SheetViewTest, DrawsSheetsThenPartsThenTheSelectionMark) {
  Fixture f;
  f.d.PartPlaced[1] = 1;  // transom, 5 points, centre (4, 3)
  f.d.CopyPlaced[1] = 1;
  f.d.CopyPosX[1] = 50;
  f.d.CopyPosY[1] = 20;
  f.d.SelectedPart = 1;
  f.paint();

  EXPECT_DOUBLE_EQ(f.d.SheetWidth, 48);
  EXPECT_DOUBLE_EQ(f.d.SheetLength, 96);
  EXPECT_DOUBLE_EQ(f.d.StripLength, 288);
  const Primitive& scale = f.view.ops.at(0);
  ASSERT_EQ(scale.kind, Kind::Scale);
  EXPECT_EQ(scale.x1, -1.5);
  EXPECT_DOUBLE_EQ(scale.x2, 289.5);
  EXPECT_EQ(scale.y2, -1.5);

  const auto sheets = f.view.Of(Kind::Box, StandardColour(7));
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[2].x1, 192);
  EXPECT_EQ(sheets[2].y1, 48);
  EXPECT_EQ(sheets[2].x2, 288);
  EXPECT_EQ(sheets[2].y2, 0);
  // Sheet numbers carry a leading blank, which the loop below uses to tell them from part names.
  EXPECT_EQ(f.texts(), (std::vector<std::string>{" 1", " 2", " 3", "transom.vq", "Copy of transom.vq"}));
  for (const Primitive& p : f.view.Of(Kind::Text)) {
    if (p.text[0] == ' ') {
      EXPECT_EQ(p.colour, StandardColour(7));
    }
  }

  // The part: a circle round its first point, its outline closed in black.
  const auto circles = f.view.Of(Kind::Circle, StandardColour(5));
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 0);  // (4, 3) + (-4, -3)
  EXPECT_DOUBLE_EQ(circles[0].y1, 0);
  EXPECT_DOUBLE_EQ(circles[0].x2, 0.48);
  const auto black = f.view.Of(Kind::Line, StandardColour(0));
  ASSERT_EQ(black.size(), 5u);
  EXPECT_DOUBLE_EQ(black[4].x1, 0);  // closing line from point 5 (2, 5) ...
  EXPECT_DOUBLE_EQ(black[4].y1, 6);
  EXPECT_DOUBLE_EQ(black[4].x2, 0);  // ... back to point 1 (2, -1)
  EXPECT_DOUBLE_EQ(black[4].y2, 0);
  const auto copyLines = f.view.Of(Kind::Line, StandardColour(8));
  ASSERT_EQ(copyLines.size(), 5u);
  EXPECT_DOUBLE_EQ(copyLines[0].x1, 46);
  EXPECT_DOUBLE_EQ(copyLines[0].y1, 17);
  const auto handles = f.view.Of(Kind::Box, StandardColour(13));
  // One small box for the part and one for its copy. The part's reaches 1 to each side of the
  // centre (4, 3), so its left is 3 and its top 4.
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_EQ(handles[0].x1, 3);
  EXPECT_EQ(handles[0].y2, 4);

  // The selection mark, filled, after everything else, at the part's centre.
  const Primitive& last = f.view.ops.back();
  EXPECT_EQ(last.colour, StandardColour(10));
  const auto mark = f.view.Of(Kind::Box, StandardColour(10));
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].x1, 3);
  EXPECT_EQ(mark[0].y1, 2);
  EXPECT_GT(f.view.Of(Kind::Line, StandardColour(10)).size(), 1u);
  size_t markAt = 0;
  for (size_t i = 0; i < f.view.ops.size(); ++i)
    if (f.view.ops[i].colour == StandardColour(10)) {
      markAt = i;
      break;
    }
  // From the first step in the mark's colour to the end nothing else may be drawn, or a part could
  // cover the mark.
  for (size_t i = markAt; i < f.view.ops.size(); ++i) EXPECT_EQ(f.view.ops[i].colour, StandardColour(10));
}

TEST(SheetViewTest, SelectedCopyAndUnplacedSelection) {
  Fixture f;
  f.d.CopyPosX[4] = 100;
  f.d.CopyPosY[4] = 30;
  f.d.SelectedPart = 4;
  f.d.SelectedIsCopy = 1;
  f.paint();
  // Nothing is on the sheets, yet the copy's centre carries the mark.
  EXPECT_TRUE(f.view.Of(Kind::Line, StandardColour(0)).empty());
  EXPECT_TRUE(f.view.Of(Kind::Circle).empty());
  // CopyPlaced is not set, so the mark follows the selection alone, starting at 100 - 1 and 30 - 1
  // from the copy's own centre.
  const auto mark = f.view.Of(Kind::Box, StandardColour(10));
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].x1, 99);
  EXPECT_EQ(mark[0].y1, 29);
}

TEST(SheetViewTest, NamesOffEmptyPartAndNamesBeyondTheList) {
  Fixture f;
  f.d.PartPlaced[3] = 1;  // bhead2.vq, no points
  f.d.PartPlaced[4] = 1;
  f.c.Check2 = 0;
  f.paint();
  EXPECT_EQ(f.texts(), (std::vector<std::string>{" 1", " 2", " 3"}));
  // A part without points still gets its small box, but no circle and no outline; the 14 black
  // lines are chine1's, the closing one included.
  EXPECT_EQ(f.view.Of(Kind::Circle).size(), 1u);  // chine1 only
  EXPECT_EQ(f.view.Of(Kind::Line, StandardColour(0)).size(), 14u);
  EXPECT_EQ(f.view.Of(Kind::Box, StandardColour(13)).size(), 2u);

  // The table went missing: the parts stay placed, the list is empty.
  NestingControls empty;
  empty.Sheets = 5;
  f.c = empty;
  f.d.CopyPlaced[4] = 1;
  f.paint();
  EXPECT_DOUBLE_EQ(f.d.StripLength, 480);
  // Parts 3 and 4 and the copy of 4 have no entry in the empty list. They get an empty name, with
  // the prefix kept for the copy, and the lookup must not reach past the list.
  EXPECT_EQ(f.texts(), (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", "", "", "Copy of "}));
}

TEST(SheetViewTest, SizeBoxes) {
  Fixture f;
  // The sign is dropped and the marks after the number are ignored, so these boxes still mean 48 x
  // 96.
  f.c.Text1 = "-48";
  f.c.Text2 = "96''";
  f.paint();
  EXPECT_DOUBLE_EQ(f.d.SheetWidth, 48);
  EXPECT_EQ(f.view.Of(Kind::Box, StandardColour(7)).size(), 3u);

  f.c.Text1 = "";
  // Would make the strip 4 x 96 = 384 if the paint got that far; the empty width stops it before
  // even the scale is set.
  f.c.Sheets = 4;
  f.paint();
  EXPECT_TRUE(f.view.ops.empty());
  EXPECT_EQ(f.d.SheetWidth, 0);
  EXPECT_DOUBLE_EQ(f.d.StripLength, 288);  // kept from the last full repaint

  f.c.Text1 = "48";
  f.c.Text2 = "abc";
  f.paint();
  EXPECT_TRUE(f.view.ops.empty());
  // The width is read first, so it is stored although the length then stops the paint.
  EXPECT_DOUBLE_EQ(f.d.SheetWidth, 48);
  EXPECT_EQ(f.d.SheetLength, 0);
}

TEST(SheetViewTest, ViewModesAndArrows) {
  NestingControls c;
  ScriptedDialogs dialogs;
  LayOutNestingWindow(c, 9720, 7420);
  EXPECT_EQ(c.ViewWidth, 32767);
  EXPECT_EQ(c.ViewHeight, 5561);

  ScrollLeftArrow(c, dialogs);
  EXPECT_EQ(c.ScrollLeft, 3120);
  // A step is 3000, from 120 to 3120. The view's left edge is now inside the window, and a further
  // step only beeps.
  ScrollLeftArrow(c, dialogs);
  EXPECT_EQ(c.ScrollLeft, 3120);
  EXPECT_EQ(dialogs.beeps, 1);

  NextViewMode(c);
  EXPECT_EQ(c.Command7, kFullView);
  EXPECT_EQ(c.ScrollLeft, 120);
  EXPECT_EQ(c.ViewWidth, 9480);
  // The right arrow tests the wide width in every mode.
  for (int i = 0; i < 8; ++i) ScrollRightArrow(c, dialogs);
  EXPECT_EQ(c.ScrollLeft, 120 - 8 * 3000);
  EXPECT_EQ(dialogs.beeps, 1);
  // After eight steps a view 32767 wide would end at -23880 + 32767 = 8887, inside the 9720 wide
  // window, and the ninth step is refused.
  ScrollRightArrow(c, dialogs);
  EXPECT_EQ(c.ScrollLeft, 120 - 8 * 3000);
  EXPECT_EQ(dialogs.beeps, 2);

  NextViewMode(c);
  EXPECT_EQ(c.Command7, kFalseView);
  EXPECT_EQ(c.ViewWidth, 9480);
  EXPECT_EQ(c.ScrollLeft, 120);
  NextViewMode(c);
  EXPECT_EQ(c.Command7, kWideView);
  EXPECT_EQ(c.ViewWidth, 32767);
}

bool Overlap(const ControlPlace& a, const ControlPlace& b) {
  // The comparisons are strict, so controls that only share an edge do not overlap.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// The "X" between the sheet size boxes reaches over the ends of both, and
// "Aa" sits a little into "-->" above it, as the window always had them.
bool MayOverlap(const std::string& a, const std::string& b) {
  auto pair = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
  return pair("Label1", "Text1") || pair("Label1", "Text2") || pair("Check1", "Check2");
}

TEST(SheetViewTest, ControlsLieInsideTheWindowBelowTheViewApart) {
  for (const auto& [w, h] : {std::pair{9720.0, 7420.0}, std::pair{12000.0, 9000.0}, std::pair{20000.0, 15000.0}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    NestingControls c;
    // In the wide view Picture1 would be 32767 wide and fail the check against the window's right
    // edge.
    c.Command7 = kFullView;
    LayOutNestingWindow(c, w, h);
    const std::vector<ControlPlace> places = NestingControlPlaces(c);
    ASSERT_FALSE(places.empty());
    const ControlPlace& view = places[0];
    ASSERT_EQ(view.name, "Picture1");
    for (const ControlPlace& p : places) {
      EXPECT_GE(p.left, 0) << p.name;
      EXPECT_GE(p.top, 0) << p.name;
      EXPECT_GT(p.width, 0) << p.name;
      EXPECT_GT(p.height, 0) << p.name;
      EXPECT_LE(p.left + p.width, w) << p.name;
      EXPECT_LE(p.top + p.height, h) << p.name;
      if (&p != &view) {
        EXPECT_GE(p.top, view.top + view.height) << p.name << " under the view";
      }
    }
    for (size_t i = 0; i < places.size(); ++i)
      for (size_t j = i + 1; j < places.size(); ++j) {
        const ControlPlace &a = places[i], &b = places[j];
        // Equality works both ways: a pair named in MayOverlap must really overlap, so moving one
        // of those controls apart fails here too.
        EXPECT_EQ(Overlap(a, b), MayOverlap(a.name, b.name)) << a.name << " and " << b.name;
      }
  }
}

TEST(SheetViewTest, AResizeMovesTheControlsWithTheBottomAndTheRightArrowWithTheRight) {
  NestingControls c;
  c.Command7 = kFullView;
  c.ScrollLeft = 3120;
  LayOutNestingWindow(c, 12000, 9000);
  const std::vector<ControlPlace> before = NestingControlPlaces(c);
  // The same controls laid out again, 2000 wider and 1000 taller; the checks below look for these
  // two differences.
  LayOutNestingWindow(c, 14000, 10000);
  const std::vector<ControlPlace> after = NestingControlPlaces(c);
  ASSERT_EQ(after.size(), before.size());
  // The view keeps its scroll position and grows with the window.
  EXPECT_EQ(after[0].left, 3120);
  EXPECT_EQ(after[0].top, before[0].top);
  EXPECT_EQ(after[0].width, before[0].width + 2000);
  EXPECT_EQ(after[0].height, before[0].height + 1000);
  EXPECT_EQ(c.ViewWidth, after[0].width);
  EXPECT_EQ(c.ViewHeight, after[0].height);
  for (size_t i = 1; i < after.size(); ++i) {
    const ControlPlace &a = after[i], &b = before[i];
    EXPECT_EQ(a.top, b.top + 1000) << a.name;
    EXPECT_EQ(a.left, b.left + (a.name == "Image4" ? 2000 : 0)) << a.name;
    EXPECT_EQ(a.width, b.width) << a.name;
    EXPECT_EQ(a.height, b.height) << a.name;
  }

  // Too short a window for the view: the view keeps its height, the
  // controls still follow the bottom.
  LayOutNestingWindow(c, 14000, 1800);
  EXPECT_EQ(c.ViewHeight, after[0].height);
  // The window was 10000 high before, and 10000 - 1800 = 8200.
  EXPECT_EQ(NestingControlPlaces(c)[1].top, after[1].top - 8200);
}

}  // namespace
}  // namespace tarvel
