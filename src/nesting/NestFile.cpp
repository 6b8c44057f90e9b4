/*
 * Builds the text of the hand-plotting file from the placed outlines and saves it under a name the
 * user gives. NestFileLines runs pass twice, for inches and for millimetres; pass calls block for
 * each placed part and copy, and block calls valueLine for each point that lies on a sheet.
 * SaveNestFile asks its questions first and builds the lines only once the name is settled, so a
 * cancelled save leaves CurX and CurY untouched.
 */
#include "nesting/NestFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "nesting/SheetMeasure.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/Programs.h"
#include "platform/Services.h"

namespace tarvel {

namespace {

constexpr int kColumn = 14;  // the sheet columns' width
const char* const kNote = "  (extend lines to panel edges)";
const char* const kTitle = "Hand Plotting";

std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

std::string headings() {
  std::string line;
  for (int n = 1; n <= 5; ++n) {
    // Resizing pads with blanks up to the next column. It never cuts, as a heading has 7
    // characters and a column 14.
    line.resize(static_cast<size_t>(kColumn * (n - 1)), ' ');
    line += "Sheet " + std::to_string(n);
  }
  return line;
}

// Adding 0.0 turns a negative zero into a plain one: -0.01 inches is -0.254 mm, which rounds to -0
// and would otherwise carry its sign into the text.
std::string wholeMillimetres(double inches) { return PlainNumber(std::nearbyint(inches * 25.4) + 0.0); }

std::string valueLine(double x, double y, double sheetLength, bool inches) {
  const auto at = SheetOfPosition(x, sheetLength);
  if (!at) return {};
  // The indent shows the sheet: with sheets 96 long, x = 200 lies on sheet 3, so 28 blanks come
  // first and the value is measured from 192.
  std::string line(static_cast<size_t>(kColumn * (at->sheet - 1)), ' ');
  if (inches) {
    line += InchEighthsText(at->dx) + "\"" + (at->sheet == 1 ? "x" : " by ") + InchEighthsText(y) + "\"";
  } else {
    line += wholeMillimetres(at->dx) + " x " + wholeMillimetres(y) + " mm";
  }
  return line;
}

void block(std::vector<std::string>& out, NestingData& d, const std::string& name, double cx, double cy,
           const double* xs, const double* ys, int n, bool inches) {
  out.push_back(inches ? name + kNote : name);
  out.push_back(std::string(63, '-'));
  for (int j = 1; j <= n; ++j) {
    // The shared point is set before the check, so a point on no sheet moves CurX and CurY too.
    // The check also keeps valueLine's empty result from becoming a blank line.
    d.CurX = cx + xs[j];
    d.CurY = cy + ys[j];
    if (!SheetOfPosition(d.CurX, d.SheetLength)) continue;
    out.push_back(valueLine(d.CurX, d.CurY, d.SheetLength, inches));
  }
  out.push_back("");
}

void pass(std::vector<std::string>& out, NestingData& d, const NestingControls& c, bool inches) {
  const int parts = std::min(std::max(d.PartCount, 0), kMaxParts);
  for (int k = 1; k <= parts; ++k) {
    const int n = PointCount(d, k);
    const std::string name = PartName(c, k);
    if (d.PartPlaced[k] == 1) block(out, d, name, d.PartPosX[k], d.PartPosY[k], d.PartX[k], d.PartY[k], n, inches);
    if (d.CopyPlaced[k] == 1)
      block(out, d, "Copy of " + name, d.CopyPosX[k], d.CopyPosY[k], d.CopyX[k], d.CopyY[k], n, inches);
  }
}

}  // namespace

std::vector<std::string> NestFileLines(NestingData& d, const NestingControls& c, const std::string& designFileName,
                                       const ClockTime& now) {
  std::vector<std::string> out;
  out.push_back("Nested hand plotting file for " + designFileName + " / " + twoDigits(now.hour) + ":" +
                twoDigits(now.minute) + ":" + twoDigits(now.second) + " / " + twoDigits(now.month) + "-" +
                twoDigits(now.day) + "-" + std::to_string(now.year));
  out.push_back("");
  out.push_back(headings());
  out.push_back("");
  pass(out, d, c, true);
  out.push_back("");
  out.push_back("");
  out.push_back(headings());
  out.push_back("");
  pass(out, d, c, false);
  return out;
}

void SaveNestFile(NestingData& d, const NestingControls& c, const std::string& designFileName, Dialogs& dialogs,
                  const NestSaveServices& services) {
  // The callback may be unset. Each way out after busy(true) has to call busy(false), or the
  // pointer stays busy.
  auto busy = [&](bool on) {
    if (services.busy) services.busy(on);
  };
  busy(true);
  const std::optional<std::string> answer = dialogs.Input("File name:", kTitle, kDefaultNestFile);
  if (!answer || answer->empty()) {
    busy(false);
    return;
  }
  const std::string& name = *answer;
  // Declining the replacement ends the save; no other name is asked for.
  if (FileExists(name) &&
      dialogs.Message(name + " already exists.\nDo you want to replace it?", kTitle, MsgButtons::YesNo,
                      MsgIcon::Question) != MsgAnswer::Yes) {
    busy(false);
    return;
  }
  // Without a clock the title line shows zeros, 00:00:00 / 00-00-0.
  const ClockTime now = services.now ? services.now() : ClockTime{};
  const bool written = WriteLines(name, NestFileLines(d, c, designFileName, now));
  busy(false);
  if (!written) {
    dialogs.Message("Cannot write " + name + ".", kTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  std::error_code error;
  // This overload reports failure through the error code instead of throwing. If it fails, or no
  // starter is given, the save ends here with the file written but not opened.
  const std::filesystem::path path = std::filesystem::absolute(name, error);
  if (!services.starter || error) return;
  if (!services.starter->OpenDocument(path.string()))
    dialogs.Message("The file was written as " + path.string() + ", but no program could be started to open it.",
                    kTitle, MsgButtons::Ok, MsgIcon::Information);
}

}  // namespace tarvel
