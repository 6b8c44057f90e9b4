#pragma once
// The design file (".tvl"): one whole design as a plain text file, one item
// per line, CR LF line ends, no header. With N the chine count it has
// 28 + 54N lines:
//   1                   N
//   2 .. 1+15N          offsets: bulkhead 0..4 (outer), chine 1..N, X Y Z
//   2+15N               Auto-Spline flag, "-1" checked or "0"
//   3+15N .. 2+54N      chine points: point 1..13 (outer), chine 1..N, X Y Z
//   3+54N .. 10+54N     FramePositions 0..7
//   11+54N .. 17+54N    the Open dialog's seven rig box texts (RigBox order)
//   18+54N, 19+54N      "Deck Step", "Keel Step": "True" or "False"
//   20+54N .. 23+54N    DesignerName, HullInfo, ContactInfo, DesignDate
//   24+54N              NestMeasureMode
//   25+54N .. 28+54N    BallastWeight, BallastStation, BallastHeight, BallastReserved
// Numbers are written in plain form; a value that is still empty is an empty
// line. A file that ends right after the flag line, or has only blank lines
// after it, is an older design file holding only the chine count and the
// offsets. A file that ends inside its offsets or its chine points (blank
// lines at the end do not count) is refused; one that ends after the chine
// points reads the missing lines as empty.
#include <optional>
#include <string>

#include "model/SharedState.h"

namespace tarvel {

// Writes the whole design to the file, replacing it atomically. True when
// the file was written in full.
bool WriteDesignFile(const SharedState& s, const std::string& fileName);

enum class DesignReadForm { StartUp, OpenDialog };

// Pre-pass of the readers: replaces every comma of the file by a period,
// through the scratch copy "temp.txt" in the current directory (which stays
// on disk). The file is replaced only by a complete scratch copy. Returns the
// text to read: the rewritten one once the scratch copy was written in full,
// also when the file itself could not be replaced, and the file unchanged
// when the scratch copy could not be written; nullopt when the file cannot
// be read.
std::optional<std::string> CommaRewrite(const std::string& fileName);

// Reads a design into the shared state and the controls. StartUp reads
// s.DesignFileName and clears nothing; OpenDialog reads the file selected in
// the Open dialog (nothing when none is selected), clears all offsets and
// chine points first and repaints the main window at the end. A file whose
// chine count is not a whole number from 2 to 30, or that ends inside its
// offsets or its chine points, is refused and changes nothing. After a read
// the chine-count box and its spinner show the design's count. True when the
// design was read.
bool ReadDesignFile(SharedState& s, DesignReadForm form);

}  // namespace tarvel
