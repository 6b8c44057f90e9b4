#pragma once
// The nested hand-plotting file (default "nest.txt"): for every part and
// copy on the sheets, its outline points measured from the left edge of the
// sheet each lies on and from the bottom edge, in inches and eighths and
// then in millimetres. Nothing reads it back. Lines end with CR LF:
//   "Nested hand plotting file for " name " / " hh:mm:ss " / " mm-dd-yyyy
//   ""
//   "Sheet 1" .. "Sheet 5" starting in columns 1, 15, 29, 43, 57
//   ""
//   inch pass, per part k on the sheets, then its copy when on them:
//     name "  (extend lines to panel edges)"   ("Copy of " name ... for a copy)
//     63 hyphens
//     one line per outline point: 14 (n - 1) blanks for sheet n, then
//       sheet 1: 12-8"x3-2"      sheets 2..5: 4-2" by 5-2"
//     ""
//   "", "", the sheet headings again, ""
//   millimetre pass: the same blocks, the name lines without the note and
//     the point lines "329 x 84 mm" (whole millimetres, halves to even)
// A point beyond sheet 5 has no line in either pass.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nesting/NestingData.h"

namespace tarvel {

class Dialogs;
class ProgramStarter;

inline constexpr const char* kDefaultNestFile = "nest.txt";

// The moment the title line names.
struct ClockTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The file's lines. CurX, CurY are left on the last point written.
std::vector<std::string> NestFileLines(NestingData& d, const NestingControls& c, const std::string& designFileName,
                                       const ClockTime& now);

// What the save needs of the desktop: the clock, the busy pointer and the
// program that opens a written file.
struct NestSaveServices {
  std::function<ClockTime()> now;
  std::function<void(bool)> busy;
  ProgramStarter* starter = nullptr;
};

// The "Save" button: asks for the name, asks before replacing a file, writes
// it and then opens it, by its absolute path, in the desktop's application
// for it. A cancelled or empty answer does nothing; a file that cannot be
// written gives a message and opens nothing; a written file that nothing
// could open gives a message that names where it was written. The pointer
// is busy from before the prompt until the file is written.
void SaveNestFile(NestingData& d, const NestingControls& c, const std::string& designFileName, Dialogs& dialogs,
                  const NestSaveServices& services);

}  // namespace tarvel
