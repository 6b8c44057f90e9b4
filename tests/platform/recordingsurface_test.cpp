/*
 * Draws on a recording surface of a given pixel size and inspects the list of operations it keeps.
 * Scale, foreground colour, width, mode and pen position are state that later calls pick up, so
 * the order of the calls decides what is recorded. Coordinates are kept in user units; the pixel
 * size matters for measuring text.
 */
#include <gtest/gtest.h>

#include "platform/RecordingSurface.h"

using namespace tarvel;
using Kind = Primitive::Kind;

TEST(RecordingSurface, RecordsPrimitivesInUserUnitsWithPenColourWidthAndMode) {
  RecordingSurface s(200, 100);
  s.SetScale(-10, 50, 90, 0);
  s.SetForeColor(StandardColour(1));
  s.Dot(3, 4);
  s.LineTo(7, 8, StandardColour(12));
  s.SetDrawWidth(2);
  s.Line(1, 2, 5, 6);
  s.SetDrawWidth(1);
  s.SetDrawMode(DrawMode::Xor);
  s.Box(0, 10, 20, 0, StandardColour(3));
  s.SetDrawMode(DrawMode::Copy);
  s.Circle(5, 5, 2.5, StandardColour(9));
  s.Arc(1, 2, 3, 0, 1.57075, StandardColour(5));

  // The scale and six shapes make seven entries; setting a colour, width or mode adds none.
  ASSERT_EQ(s.ops.size(), 7u);
  const Primitive& scale = s.ops[0];
  EXPECT_EQ(scale.kind, Kind::Scale);
  EXPECT_EQ(scale.x1, -10);
  EXPECT_EQ(scale.y1, 50);
  EXPECT_EQ(scale.x2, 90);
  EXPECT_EQ(scale.y2, 0);

  const Primitive& dot = s.ops[1];
  EXPECT_EQ(dot.kind, Kind::Dot);
  EXPECT_EQ(dot.colour, StandardColour(1));  // no colour: the foreground
  EXPECT_EQ(dot.x1, 3);
  EXPECT_EQ(dot.y1, 4);

  const Primitive& lineTo = s.ops[2];  // from the dot
  EXPECT_EQ(lineTo.kind, Kind::Line);
  EXPECT_EQ(lineTo.x1, 3);
  EXPECT_EQ(lineTo.y1, 4);
  EXPECT_EQ(lineTo.x2, 7);
  EXPECT_EQ(lineTo.y2, 8);
  EXPECT_EQ(lineTo.colour, StandardColour(12));

  EXPECT_EQ(s.ops[3].width, 2);
  EXPECT_EQ(s.ops[3].colour, StandardColour(1));
  EXPECT_EQ(s.ops[4].kind, Kind::Box);
  EXPECT_EQ(s.ops[4].mode, DrawMode::Xor);
  EXPECT_EQ(s.ops[4].width, 1);
  EXPECT_EQ(s.ops[5].kind, Kind::Circle);
  // A circle keeps its radius in x2.
  EXPECT_EQ(s.ops[5].x2, 2.5);
  EXPECT_EQ(s.ops[5].mode, DrawMode::Copy);
  EXPECT_EQ(s.ops[6].kind, Kind::Arc);
  EXPECT_EQ(s.ops[6].a2, 1.57075);
  // A circle or an arc leaves the pen at its centre.
  EXPECT_EQ(s.PenX(), 1);
  EXPECT_EQ(s.PenY(), 2);

  // LineTo and Line are both recorded as lines, but only the first used colour 12.
  EXPECT_EQ(s.Of(Kind::Line).size(), 2u);
  EXPECT_EQ(s.Of(Kind::Line, StandardColour(12)).size(), 1u);
  EXPECT_TRUE(s.Of(Kind::Text).empty());
}

TEST(RecordingSurface, TextIsSixByThirteenPixelsPerCharacterInTheScale) {
  RecordingSurface s(200, 100);
  s.SetScale(0, 25, 50, 0);  // 4 px per unit both ways, y up
  // Four characters of 6 px are 24 px, or 6 units at 4 px per unit; the height is 13 / 4 = 3.25.
  EXPECT_DOUBLE_EQ(s.TextWidth("Zoom"), 6.0);
  EXPECT_DOUBLE_EQ(s.TextHeight("Zoom"), 3.25);
  EXPECT_DOUBLE_EQ(s.TextWidth(""), 0);
  s.SetForeColor(StandardColour(4));
  s.Dot(10, 20, StandardColour(15));
  s.Text("cb");
  auto texts = s.Of(Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "cb");
  EXPECT_EQ(texts[0].x1, 10);
  EXPECT_EQ(texts[0].y1, 20);
  // The dot's own colour did not replace the foreground.
  EXPECT_EQ(texts[0].colour, StandardColour(4));
  // Two characters take 12 px, or 3 units, so the pen moves from 10 to 13.
  EXPECT_DOUBLE_EQ(s.PenX(), 13);
  EXPECT_DOUBLE_EQ(s.PenY(), 20);
}

TEST(RecordingSurface, ClearRecordsAndResetsThePenAndANoSizeScaleMeasuresNothing) {
  RecordingSurface s(100, 100);
  s.Dot(5, 5);
  s.Clear();
  EXPECT_EQ(s.ops.back().kind, Kind::Clear);
  EXPECT_EQ(s.PenX(), 0);
  EXPECT_EQ(s.PenY(), 0);

  // Left equals right, so there is no width to scale by and text measures 0.
  s.SetScale(3, 10, 3, 0);
  EXPECT_FALSE(s.Scale().Usable());
  EXPECT_EQ(s.TextWidth("abc"), 0);
  // Here the corners are good but there are no pixels.
  s.Resize(0, 0);
  s.SetScale(0, 10, 10, 0);
  EXPECT_EQ(s.TextHeight("abc"), 0);
  EXPECT_EQ(s.WidthPx(), 0);
}
