#include "model/DesignFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "model/Controls.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr int kFrames = 8;
constexpr int kRigBoxes = 7;
const char* const kScratchFile = "temp.txt";

// A number item: empty stays an empty line, anything else its plain form.
std::string numberLine(const Variant& v) { return v.IsEmpty() ? std::string() : PlainNumber(v.Num()); }

// Every value a design file holds, parsed before any of it reaches the
// shared state, so a refused file leaves no half-read design behind.
struct DesignRecord {
  int chines = 0;
  double offsets[kBulkheads][kMaxChines + 1][3] = {};
  bool older = false;
  bool autoSpline = true;
  double chinePoints[kMaxChines + 1][kChinePoints + 1][3] = {};
  double frames[kFrames] = {};
  std::string rig[kRigBoxes];
  bool deckStep = false, keelStep = false;
  std::string info[4];
  std::string measureMode;
  double ballast[4] = {};
};

// Lines in file order; a line past the end reads as empty text.
class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
  std::string Text() { return next_ < lines_.size() ? lines_[next_++] : std::string(); }
  double Number() { return Val(Text()); }

 private:
  const std::vector<std::string>& lines_;
  size_t next_ = 0;
};

std::optional<int> chineCountOf(const std::string& line) {
  if (!IsNumeric(line)) return std::nullopt;
  double v = Val(line);
  if (v != std::floor(v) || v < 2 || v > kMaxChines) return std::nullopt;
  return static_cast<int>(v);
}

// "True" or a number other than 0 selects a step option.
bool optionOf(const std::string& line) {
  std::string t;
  for (char c : line)
    if (c != ' ' && c != '\t') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  return IsNumeric(line) && Val(line) != 0;
}

std::unique_ptr<DesignRecord> parseDesign(const std::vector<std::string>& lines) {
  if (lines.empty()) return nullptr;
  std::optional<int> n = chineCountOf(lines[0]);
  if (!n) return nullptr;
  const int N = *n;
  // A file that ends inside its offsets or its chine points is refused
  // rather than padded, which would read the rest of the hull as 0. Blank
  // lines at its end, as an editor may leave them, do not make up for
  // missing values.
  size_t filled = lines.size();
  while (filled > 0 && lines[filled - 1].find_first_not_of(" \t") == std::string::npos) --filled;
  if (filled < static_cast<size_t>(1 + 15 * N)) return nullptr;

  auto d = std::make_unique<DesignRecord>();
  d->chines = N;
  LineCursor in(lines);
  in.Text();
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= N; ++c)
      for (int a = 0; a < 3; ++a) d->offsets[b][c][a] = in.Number();

  std::string flag = in.Text();
  // Nothing but blanks after the flag line: an older file.
  if (filled <= static_cast<size_t>(2 + 15 * N)) {
    d->older = true;
    return d;
  }
  if (filled < static_cast<size_t>(2 + 54 * N)) return nullptr;
  d->autoSpline = Val(flag) != 0;
  for (int k = 1; k <= kChinePoints; ++k)
    for (int c = 1; c <= N; ++c)
      for (int a = 0; a < 3; ++a) d->chinePoints[c][k][a] = in.Number();
  for (double& f : d->frames) f = in.Number();
  for (std::string& r : d->rig) r = PlainNumber(in.Number());
  d->deckStep = optionOf(in.Text());
  d->keelStep = optionOf(in.Text());
  for (std::string& t : d->info) t = in.Text();
  d->measureMode = in.Text();
  for (double& v : d->ballast) v = in.Number();
  return d;
}

void clearGeometry(SharedState& s) {
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c) {
      s.OffsetX[b][c].Clear();
      s.OffsetY[b][c].Clear();
      s.OffsetZ[b][c].Clear();
    }
  for (auto& chine : s.ChinePoints)
    for (auto& point : chine)
      for (Variant& v : point) v.Clear();
}

void applyDesign(SharedState& s, const DesignRecord& d, DesignReadForm form) {
  const int N = d.chines;
  s.ChineCount = N;
  for (int b = 0; b < kBulkheads; ++b) {
    for (int c = 1; c <= N; ++c) {
      s.OffsetX[b][c] = d.offsets[b][c][0];
      s.OffsetY[b][c] = d.offsets[b][c][1];
      s.OffsetZ[b][c] = d.offsets[b][c][2];
    }
    SetStationText(s, b, PlainNumber(d.offsets[b][1][2]));
  }

  if (d.older) {
    s.Form1.AutoSpline = true;
  } else {
    s.Form1.AutoSpline = d.autoSpline;
    for (int k = 1; k <= kChinePoints; ++k)
      for (int c = 1; c <= N; ++c)
        for (int a = 0; a < 3; ++a) s.ChinePoints[c][k][a + 1] = d.chinePoints[c][k][a];
    for (int f = 0; f < kFrames; ++f) s.FramePositions[f] = d.frames[f];
    for (int r = 0; r < kRigBoxes; ++r) SetRigText(s, r, d.rig[r]);
    // The two options are one group: selecting "Keel Step" clears "Deck Step".
    s.Form4.Option1 = d.deckStep && !d.keelStep;
    s.Form4.Option2 = d.keelStep;
    s.DesignerName = d.info[0];
    s.HullInfo = d.info[1];
    s.ContactInfo = d.info[2];
    s.DesignDate = d.info[3];
    if (form == DesignReadForm::OpenDialog) {
      s.Form4.Label4 = s.DesignerName;
      s.Form4.Label11 = s.HullInfo;
    }
    s.NestMeasureMode = d.measureMode;
    for (int i = 0; i < 3; ++i) SetBallastText(s, i, PlainNumber(d.ballast[i]));
    s.BallastWeight = d.ballast[0];
    s.BallastStation = d.ballast[1];
    s.BallastHeight = d.ballast[2];
    s.BallastReserved = d.ballast[3];
  }

  SetChineSpinner(s, N);
  // The spinner rewrites the box only when its own value changes, so a
  // count typed into the box since the last read would stay there.
  if (s.Form1.Text3 != PlainNumber(N)) SetChineCountText(s, PlainNumber(N));
  ShowWorkingOn(s);
}

}  // namespace

bool WriteDesignFile(const SharedState& s, const std::string& fileName) {
  const int N = std::clamp(s.Chines(), 2, kMaxChines);
  std::vector<std::string> lines;
  lines.reserve(28 + 54 * N);
  lines.push_back(PlainNumber(N));
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= N; ++c) {
      lines.push_back(numberLine(s.OffsetX[b][c]));
      lines.push_back(numberLine(s.OffsetY[b][c]));
      lines.push_back(numberLine(s.OffsetZ[b][c]));
    }
  lines.push_back(s.Form1.AutoSpline ? "-1" : "0");
  for (int k = 1; k <= kChinePoints; ++k)
    for (int c = 1; c <= N; ++c)
      for (int a = 1; a <= 3; ++a) lines.push_back(numberLine(s.ChinePoints[c][k][a]));
  for (int f = 0; f < kFrames; ++f) lines.push_back(numberLine(s.FramePositions[f]));
  for (int r = 0; r < kRigBoxes; ++r) lines.push_back(s.Form4.RigText[r]);
  lines.push_back(s.Form4.Option1 ? "True" : "False");
  lines.push_back(s.Form4.Option2 ? "True" : "False");
  lines.push_back(s.DesignerName);
  lines.push_back(s.HullInfo);
  lines.push_back(s.ContactInfo);
  lines.push_back(s.DesignDate);
  // The measure mode is a number when the nesting window set it, or the
  // text the last read took from this line.
  lines.push_back(s.NestMeasureMode.Str());
  lines.push_back(numberLine(s.BallastWeight));
  lines.push_back(numberLine(s.BallastStation));
  lines.push_back(numberLine(s.BallastHeight));
  lines.push_back(numberLine(s.BallastReserved));
  return ReplaceFile(fileName, JoinCrLf(lines));
}

std::optional<std::string> CommaRewrite(const std::string& fileName) {
  std::optional<std::string> original = ReadFileBytes(fileName);
  if (!original) return std::nullopt;
  std::string rewritten = *original;
  std::replace(rewritten.begin(), rewritten.end(), ',', '.');
  // Only a scratch copy that was written in full goes back over the design.
  if (!ReplaceFile(kScratchFile, rewritten)) return original;
  // A design that cannot be replaced (a read-only folder) is still read as
  // rewritten, as the scratch copy holds it.
  ReplaceFile(fileName, rewritten);
  return rewritten;
}

bool ReadDesignFile(SharedState& s, DesignReadForm form) {
  std::string fileName = s.DesignFileName;
  if (form == DesignReadForm::OpenDialog) {
    if (s.Form4.SelectedFile.empty()) return false;
    fileName = JoinPath(s.Form4.Folder, s.Form4.SelectedFile);
  }
  if (!FileExists(fileName)) return false;

  std::optional<std::string> text = CommaRewrite(fileName);
  if (!text) return false;
  std::unique_ptr<DesignRecord> design = parseDesign(SplitLines(*text));
  if (!design) return false;

  if (form == DesignReadForm::OpenDialog) {
    s.DesignFileName = fileName;
    s.Form4.Text1 = s.Form4.SelectedFile;
    s.SelectedFigure = -1;
    s.Form4.Shape2Visible = false;
    clearGeometry(s);
  }
  applyDesign(s, *design, form);
  if (form == DesignReadForm::OpenDialog) s.RepaintMainWindow();
  return true;
}

}  // namespace tarvel
