#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "nesting/NestFixture.h"
#include "nesting/SheetPrinting.h"
#include "nesting/SheetView.h"
#include "platform/PagePrinter.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"

namespace tarvel {
namespace {

TEST(SheetPrintingTest, PageGeometry) {
  const double letter = PageAspect(12240, 15840);
  const struct {
    double aspect;
    int sheet;
    double left, top, right, bottom;
  } cases[] = {
      {letter, 1, -4.8, 92.33, 100.8, -44.33},
      {letter, 3, 187.2, 92.33, 292.8, -44.33},
      {15840.0 / 12240.0, 1, -4.8, 64.80, 100.8, -16.80},  // landscape
  };
  for (const auto& c : cases) {
    const SheetViewRect r = PrintPageScale(96, 48, c.aspect, c.sheet);
    EXPECT_NEAR(r.left, c.left, 0.005);
    EXPECT_NEAR(r.top, c.top, 0.005);
    EXPECT_NEAR(r.right, c.right, 0.005);
    EXPECT_NEAR(r.bottom, c.bottom, 0.005);
    // One inch has the same size across and up.
    EXPECT_NEAR((r.right - r.left) / (r.top - r.bottom), c.aspect, 1e-12);
  }
  EXPECT_EQ(PageAspect(12240.9, 15840.7), 12240.0 / 15840.0);
  EXPECT_EQ(PageAspect(12240, 0), 0);
}

TEST(SheetPrintingTest, SheetCount) {
  NestingData d;
  d.SheetLength = 96;
  for (const double strip : {288.0, 384.0, 480.0, 287.9999}) {
    d.StripLength = strip;
    EXPECT_EQ(PrintedSheetCount(d), static_cast<int>(std::nearbyint(strip / 96)));
  }
  d.SheetLength = 0;
  EXPECT_EQ(PrintedSheetCount(d), 0);
}

// Part 1 "chine1.vq", a triangle across the joint of sheets 1 and 2; part 2
// "bhead1.vq" on sheet 3 with its copy on sheet 1; part 3 placed without points.
void fill(NestingData& d, NestingControls& c) {
  c.List1 = {"chine1.vq", "bhead1.vq", "empty.vq"};
  d.PartCount = 3;
  SetSheets(d, 48, 96, 288);
  const double xs[] = {0, -10, 10, 0}, ys[] = {0, -5, -5, 5};
  SetOutline(d, 1, xs, ys);
  SetOutline(d, 2, xs, ys);
  PlacePart(d, 1, 96, 20);
  PlacePart(d, 2, 250, 20);
  PlaceCopy(d, 2, 30, 20);
  PlacePart(d, 3, 60, 30);
}

std::vector<std::string> texts(const RecordingPagePrinter::Job& job) {
  std::vector<std::string> out;
  for (const Primitive& p : job.ops)
    if (p.kind == Primitive::Kind::Text) out.push_back(p.text);
  return out;
}

TEST(SheetPrintingTest, OnePagePerSheetWithItsBoxHeaderOutlinesAndLabels) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  c.Check2 = 0;  // names print whatever the sheet view shows
  RecordingPagePrinter printer;
  ScriptedDialogs dialogs;
  PrintSheets(d, c, printer, dialogs);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Beta Print: Beware");
  EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::OkCancel);
  ASSERT_EQ(printer.jobs.size(), 3u);
  EXPECT_EQ(dialogs.beeps, 3);

  const std::vector<std::string> expected[] = {
      {"Tarvel  48 x 96, sheet 1 of 3", "chine1.vq", "empty.vq", "Copy of bhead1.vq"},
      {"Tarvel  48 x 96, sheet 2 of 3", "chine1.vq", "empty.vq"},
      {"Tarvel  48 x 96, sheet 3 of 3", "bhead1.vq"},
  };
  // Segments whose first point lies strictly inside the page's window: chine1's
  // three on pages 1 and 2, the copy's on page 1, bhead1's (x from 240, the
  // edge of page 2's window) on page 3 only.
  const size_t segments[] = {6, 3, 3};
  for (int n = 0; n < 3; ++n) {
    const auto& job = printer.jobs[n];
    EXPECT_EQ(texts(job), expected[n]) << n + 1;
    EXPECT_EQ(job.fontPoints, 6);
    EXPECT_FALSE(job.bold);
    EXPECT_EQ(job.drawWidth, 4);
    std::vector<Primitive> boxes, lines;
    for (const Primitive& p : job.ops) {
      if (p.kind == Primitive::Kind::Box) boxes.push_back(p);
      if (p.kind == Primitive::Kind::Line) lines.push_back(p);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colour, StandardColour(2));
    EXPECT_EQ(boxes[0].x1, 96.0 * n);
    EXPECT_EQ(boxes[0].x2, 96.0 * (n + 1));
    EXPECT_EQ(lines.size(), segments[n]) << n + 1;
    EXPECT_EQ(job.ops[0].kind, Primitive::Kind::Scale);
    EXPECT_NEAR(job.ops[0].x1, 96.0 * n - 4.8, 1e-9);
  }
  // The scratch point holds the last segment's end: the copy's closing one.
  EXPECT_EQ(d.CurX, 30 - 10);
  EXPECT_EQ(d.CurY, 20 - 5);
}

TEST(SheetPrintingTest, CancelPrintsNothingAndSaysNothing) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  RecordingPagePrinter printer;
  ScriptedDialogs dialogs;
  dialogs.answers = {MsgAnswer::Cancel};
  PrintSheets(d, c, printer, dialogs);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// After OK, a print that cannot print anything says why in one message,
// before any page is started, sends no page and does not beep. The sheet
// size comes from its boxes through a repaint of the sheet view, as the
// button finds it.
TEST(SheetPrintingTest, NothingToPrintSaysWhyOnce) {
  const struct {
    const char* width;
    const char* length;
    bool available, accepts, refuses;
    const char* why;  // what the message names
  } cases[] = {
      {"48", "0", true, true, false, "sheet length"},
      {"48", "", true, true, false, "sheet length"},
      {"48", "abc", true, true, false, "sheet length"},
      {"48", "1e308", true, true, false, "sheet length"},  // the sheet count rounds to 0
      // The view stops at a width of 0 before it reads the length.
      {"0", "96", true, true, false, "sheet width"},
      {"abc", "96", true, true, false, "sheet width"},
      // The page's top and bottom edges round to one value: a page would
      // show the middle of the sheet's width and nothing of its box.
      {"1e308", "96", true, true, false, "sheet width"},
      {"48", "1e-300", true, true, false, "sheet width"},
      // An inch of sheet would be more dots than a number holds.
      {"1e-310", "1e-310", true, true, false, "too small"},
      // Three sheets make a strip, but the last page's right margin lies
      // past the largest number.
      {"48", "5.95e307", true, true, false, "too large to print"},
      {"48", "96", false, true, false, "printer"},
      {"48", "96", true, false, false, "\"Recorder\" does not accept jobs"},
      {"48", "96", true, true, true, "printer"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.width) + " x " + t.length);
    NestingData d;
    NestingControls c;
    fill(d, c);
    c.Text1 = t.width;
    c.Text2 = t.length;
    RecordingSurface view;
    RefreshSheetView(view, d, c);
    RecordingPagePrinter printer(12240, 15840, t.available);
    printer.acceptsJobs = t.accepts;
    printer.refuses = t.refuses;
    ScriptedDialogs dialogs;
    PrintSheets(d, c, printer, dialogs);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(printer.open, nullptr);
    EXPECT_EQ(dialogs.beeps, 0);
    ASSERT_EQ(dialogs.messages.size(), 2u);  // the warning, then why
    EXPECT_EQ(dialogs.messages[1].buttons, MsgButtons::Ok);
    EXPECT_NE(dialogs.messages[1].text.find(t.why), std::string::npos) << dialogs.messages[1].text;
    if (t.available && t.accepts && !t.refuses) {
      EXPECT_EQ(dialogs.messages[1].text.find("printer"), std::string::npos) << dialogs.messages[1].text;
    }
  }
}

// Odd sheets that a page can still show to scale print, and their box lands
// on the paper: a narrow strip, a sheet of a millionth of an inch, one of a
// million miles, and the same on a landscape page.
TEST(SheetPrintingTest, OddButDrawableSheetsPrintTheirBox) {
  const struct {
    double width, length;
    bool landscape;
  } cases[] = {
      {48, 1, false}, {48, 1, true}, {1, 96, false}, {1e-6, 1e-6, false}, {6e10, 6e10, false}, {6e10, 1e10, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::to_string(t.width) + " x " + std::to_string(t.length));
    NestingData d;
    NestingControls c;
    SetSheets(d, t.width, t.length, 3 * t.length);
    RecordingPagePrinter printer = t.landscape ? RecordingPagePrinter(15840, 12240) : RecordingPagePrinter();
    ScriptedDialogs dialogs;
    PrintSheets(d, c, printer, dialogs);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    ASSERT_EQ(printer.jobs.size(), 3u);
    for (const auto& job : printer.jobs) {
      const auto box = std::find_if(job.ops.begin(), job.ops.end(),
                                    [](const Primitive& p) { return p.kind == Primitive::Kind::Box; });
      ASSERT_NE(box, job.ops.end());
      EXPECT_TRUE(box->device.Drawn());
    }
  }
}

// A printer that stops taking jobs during the run: the sheets before it
// are printed, then one message names the printer and the sheet.
TEST(SheetPrintingTest, AJobThePrinterRefusesEndsTheRun) {
  const struct {
    int refusedJob;
    const char* reason;
    size_t printed;
    const char* sheet;
    const char* what;
  } cases[] = {
      {1, "", 0, "sheet 1", "nothing was printed"},
      {2, "Quota exceeded.", 1, "sheet 2", "sheets after it"},
  };
  for (const auto& t : cases) {
    NestingData d;
    NestingControls c;
    fill(d, c);
    RecordingPagePrinter printer;
    printer.refusesFromJob = t.refusedJob;
    printer.refusalReason = t.reason;
    ScriptedDialogs dialogs;
    PrintSheets(d, c, printer, dialogs);
    EXPECT_EQ(printer.jobs.size(), t.printed);
    EXPECT_EQ(dialogs.beeps, static_cast<int>(t.printed));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const std::string& text = dialogs.messages[1].text;
    for (const char* word : {"\"Recorder\"", t.sheet, t.what}) EXPECT_NE(text.find(word), std::string::npos) << text;
    if (*t.reason) {
      EXPECT_NE(text.find("Quota exceeded"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find("()"), std::string::npos) << text;
    }
  }
}

// A page that cannot be made in the temporary folder is not the printer's
// fault: the message names the folder.
TEST(SheetPrintingTest, APageThatCannotBeMadeEndsTheRunNamingItsFolder) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  RecordingPagePrinter printer;
  printer.noPageFile = true;
  printer.pageFolder = "/home/ann/no such tmp";
  ScriptedDialogs dialogs;
  PrintSheets(d, c, printer, dialogs);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(dialogs.beeps, 0);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  const std::string& text = dialogs.messages[1].text;
  for (const char* word : {"\"/home/ann/no such tmp\"", "sheet 1", "nothing was printed"})
    EXPECT_NE(text.find(word), std::string::npos) << text;
  EXPECT_EQ(text.find("Recorder"), std::string::npos) << text;
}

TEST(SheetPrintingTest, NothingPlacedStillPrintsEverySheet) {
  NestingData d;
  NestingControls c;
  SetSheets(d, 48, 96, 480);
  RecordingPagePrinter printer;
  ScriptedDialogs dialogs;
  PrintSheets(d, c, printer, dialogs);
  ASSERT_EQ(printer.jobs.size(), 5u);
  EXPECT_EQ(texts(printer.jobs[4]), std::vector<std::string>{"Tarvel  48 x 96, sheet 5 of 5"});
  EXPECT_EQ(dialogs.beeps, 5);
}

}  // namespace
}  // namespace tarvel
