#include "nesting/SheetPrinting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/NumberText.h"
#include "platform/PagePrinter.h"
#include "platform/Services.h"

namespace tarvel {

namespace {

constexpr int kLineDots = 4;
constexpr double kTypePoints = 6;
constexpr double kMargin = 0.05;        // of the sheet's length across, of the page's height up and down
constexpr double kHeaderOffset = 0.1;   // inches right of and below the sheet's corner
// The page holds the sheet's length across and the middle of its width up:
// of a sheet much wider than it is long only two stray lines land on the
// paper, while its box, header and parts lie pages away from it.
constexpr double kMostWidthPerLength = 100;

const char* const kWarningTitle = "Beta Print: Beware";
const char* const kWarning =
    "Tarvel does NOT print well on ALL printers, so there's NO GUARANTEE you'll get good results.\n\n"
    "If you have a good CAD program, Tarvel recommends you export/import DXF and print from there.\n\n"
    "Press ''OK'' to continue to Print...\n\n";

// A number of 0 or more gets a blank where the minus sign would stand, so the header's own pieces
// put none before it.
std::string numberItem(double v) { return (v >= 0 ? " " : "") + PlainNumber(v); }

void drawInstance(DrawingSurface& page, NestingData& d, double cx, double cy, const double* xs, const double* ys,
                  int n, double windowLeft, double windowRight, const std::string& label) {
  auto inWindow = [&](double x) { return x > windowLeft && x < windowRight; };
  // Only the start is tested: a segment starting inside is drawn whole, one starting outside is
  // skipped even if it ends inside. CurX and CurY are set before the test, so a skipped segment
  // moves them too.
  auto segment = [&](int from, int to) {
    const double x1 = cx + xs[from], y1 = cy + ys[from];
    d.CurX = cx + xs[to];
    d.CurY = cy + ys[to];
    if (inWindow(x1)) page.Line(x1, y1, d.CurX, d.CurY);
  };
  // An instance without points has no outline, not even a closing segment.
  if (n > 0) {
    for (int j = 1; j < n; ++j) segment(j, j + 1);
    segment(n, 1);
  }
  if (inWindow(cx)) {
    page.Dot(cx, cy, StandardColour(0));
    page.Text(label);
  }
}

// Why the pages cannot show the sheets to scale, or nothing when they can:
// every page needs finite, distinct edges, and an inch of sheet must come to
// a finite size on the paper.
std::string pageScaleFault(double length, double width, double aspect, int sheets, double pageWidth,
                           double pageHeight) {
  for (int n = 1; n <= sheets; ++n) {
    const SheetViewRect r = PrintPageScale(length, width, aspect, n);
    if (!std::isfinite(r.left) || !std::isfinite(r.right) || !std::isfinite(r.top) || !std::isfinite(r.bottom) ||
        !std::isfinite(r.right - r.left) || !std::isfinite(r.top - r.bottom))
      return "The sheet size is too large to print to scale: nothing was printed.";
    if (!(r.left < r.right) || !(r.bottom < r.top) || !std::isfinite(pageWidth / (r.right - r.left)) ||
        !std::isfinite(pageHeight / (r.top - r.bottom)))
      return "The sheet size is too small to print to scale: nothing was printed.";
  }
  return {};
}

// Why sheet n did not reach the printer, which ends the run.
std::string unsentSheetMessage(JobOutcome outcome, PagePrinter& printer, const std::string& printerName, int n) {
  const std::string sheet = "sheet " + std::to_string(n);
  const std::string notPrinted = n == 1 ? ": nothing was printed." : ": it and the sheets after it were not printed.";
  if (outcome == JobOutcome::NoPageFile)
    return "The temporary folder \"" + printer.PageFolder() + "\" could not hold the page of " + sheet + notPrinted;
  if (outcome != JobOutcome::Refused) return "The printer could not start the page of " + sheet + notPrinted;
  std::string reason = printer.RefusalReason();
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return printerName + " refused the job of " + sheet + (reason.empty() ? "" : " (" + reason + ")") + notPrinted;
}

}  // namespace

SheetViewRect PrintPageScale(double sheetLength, double sheetWidth, double aspect, int sheet) {
  const double x0 = (sheet - 1) * sheetLength;
  // h is the page's height in inches when its width spans one sheet length. With length 96, width
  // 48 and aspect 0.75, h is 128 and voff 40, so sheet 1 gets x from -4.8 to 100.8 and y from 94.4
  // down to -46.4.
  const double h = sheetLength / aspect;
  const double mx = kMargin * sheetLength, my = kMargin * h;
  const double voff = (h - sheetWidth) / 2;
  return {x0 - mx, h - voff + my, x0 + sheetLength + mx, -voff - my};
}

double PageAspect(double width, double height) {
  const double w = std::trunc(width), h = std::trunc(height);
  if (!(h > 0) || !std::isfinite(w)) return 0;
  return w / h;
}

int PrintedSheetCount(const NestingData& d) {
  if (d.SheetLength == 0) return 0;
  const double sheets = std::nearbyint(d.StripLength / d.SheetLength);
  // Halves round to even in the default mode: 2.5 sheets give 2, and 0.5 gives 0. The cap of 1000
  // keeps the cast within int.
  if (!std::isfinite(sheets) || sheets < 1) return 0;
  return static_cast<int>(std::min(sheets, 1000.0));
}

void DrawPrintedSheet(DrawingSurface& page, NestingData& d, const NestingControls& c, double aspect, int sheet) {
  const double length = d.SheetLength, width = d.SheetWidth;
  const SheetViewRect r = PrintPageScale(length, width, aspect, sheet);
  page.SetScale(r.left, r.top, r.right, r.bottom);
  page.SetDrawWidth(kLineDots);

  const double x0 = (sheet - 1) * length;
  page.Box(x0, 0, x0 + length, width, StandardColour(2));
  page.Dot(x0 + kHeaderOffset, -kHeaderOffset);
  page.Text("Tarvel " + numberItem(width) + " x" + numberItem(length) + ", sheet" + numberItem(sheet) + " of" +
            numberItem(PrintedSheetCount(d)));

  const double left = x0 - 0.5 * length, right = x0 + 1.5 * length;
  const int parts = std::clamp(d.PartCount, 0, kMaxParts);
  for (int k = 1; k <= parts; ++k) {
    if (d.PartPlaced[k] == 1)
      drawInstance(page, d, d.PartPosX[k], d.PartPosY[k], d.PartX[k], d.PartY[k], PointCount(d, k), left, right,
                   PartName(c, k));
  }
  for (int k = 1; k <= parts; ++k) {
    if (d.CopyPlaced[k] == 1)
      drawInstance(page, d, d.CopyPosX[k], d.CopyPosY[k], d.CopyX[k], d.CopyY[k], PointCount(d, k), left, right,
                   "Copy of " + PartName(c, k));
  }
}

void PrintSheets(NestingData& d, const NestingControls& c, PagePrinter& printer, Dialogs& dialogs) {
  if (dialogs.Message(kWarning, kWarningTitle, MsgButtons::OkCancel, MsgIcon::Exclamation) != MsgAnswer::Ok) return;
  auto tell = [&](const std::string& text) {
    dialogs.Message(text, kWarningTitle, MsgButtons::Ok, MsgIcon::Exclamation);
  };
  if (!(d.SheetWidth > 0) || !std::isfinite(d.SheetWidth)) {
    tell("The sheet width is not a number greater than 0: nothing was printed.");
    return;
  }
  const int sheets = PrintedSheetCount(d);
  if (sheets == 0) {
    tell(d.SheetLength > 0 && std::isfinite(d.SheetLength)
             ? "The sheet length is too large for one whole sheet: nothing was printed."
             : "The sheet length is not a number greater than 0: nothing was printed.");
    return;
  }
  if (d.SheetWidth > kMostWidthPerLength * d.SheetLength) {
    tell("The sheet width is more than " + PlainNumber(kMostWidthPerLength) +
         " times the sheet length: nothing was printed.");
    return;
  }
  const double aspect = printer.Available() ? PageAspect(printer.PageWidth(), printer.PageHeight()) : 0;
  if (aspect <= 0) {
    tell("No printer is available: nothing was printed.");
    return;
  }
  const std::string scaleFault =
      pageScaleFault(d.SheetLength, d.SheetWidth, aspect, sheets, printer.PageWidth(), printer.PageHeight());
  if (!scaleFault.empty()) {
    tell(scaleFault);
    return;
  }
  const std::string printerName = "The printer \"" + printer.Name() + "\"";
  if (!printer.AcceptsJobs()) {
    tell(printerName + " does not accept jobs: nothing was printed.");
    return;
  }
  for (int n = 1; n <= sheets; ++n) {
    printer.SetFont(kTypePoints, false);
    DrawPrintedSheet(printer.Page(), d, c, aspect, n);
    const JobOutcome outcome = printer.EndDoc();
    if (outcome != JobOutcome::Sent) {
      tell(unsentSheetMessage(outcome, printer, printerName, n));
      return;
    }
    dialogs.Beep();
  }
}

}  // namespace tarvel
