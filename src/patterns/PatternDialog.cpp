#include "patterns/PatternDialog.h"

#include <QDate>

#include <cmath>

#include "model/Controls.h"
#include "patterns/Frames.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr int kNameLetters = 8;

// The first n characters of a UTF-8 text, never cutting one in two.
std::string firstCharacters(const std::string& text, int n) {
  // Bytes of the form 10xxxxxx continue a character, so each round takes one lead byte and all its
  // continuation bytes; a two-byte letter counts once.
  size_t end = 0;
  for (int count = 0; end < text.size() && count < n; ++count) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

// "plans.v2/longboatname" splits into "plans.v2/" and "longboatname", which has no period and
// becomes "plans.v2/longboat.tvl".
std::string NormalDesignFileName(const std::string& text) {
  const size_t slash = text.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string folder = text.substr(0, nameStart);
  const std::string name = text.substr(nameStart);
  const size_t period = name.find('.');
  const std::string stem = period != std::string::npos ? name.substr(0, period) : firstCharacters(name, kNameLetters);
  return folder + stem + kDesignFileSuffix;
}

void SetDesignNameText(SharedState& s, const std::string& text) {
  // `text` may be DesignFileName itself, as from ClickDesignFile; it is read in full before that
  // field is assigned.
  s.Form3.Text1 = NormalDesignFileName(text);
  s.DesignFileName = s.Form3.Text1;
}

std::string FileListPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

void ClickDesignFile(SharedState& s, const std::string& folder, const std::string& name) {
  s.DesignFileName = FileListPath(folder, name);
  SetDesignNameText(s, s.DesignFileName);
}

void SetFrameText(SharedState& s, int i, const std::string& text) {
  if (i < 0 || i >= kFrameBoxes) return;
  s.Form3.FrameText[i] = text;
  // "-24.5" is stored as 24.5. A position of 0 means no frame, because WriteHullPatterns writes
  // only positions above 0.
  s.FramePositions[i] = std::fabs(Val(text));
}

void SetInformationText(SharedState& s, int box, const std::string& text) {
  switch (box) {
    case 2: s.DesignerName = text; break;
    case 3: s.HullInfo = text; break;
    case 4: s.ContactInfo = text; break;
    case 5: s.DesignDate = text; break;
    default: break;
  }
}

std::string ExportPathOf(const std::string& text) {
  if (text.empty()) return {};
  if (text.back() == '/') return text;
  // Only the last character is exchanged: "out\" becomes "out/", but backslashes inside the path
  // stay.
  if (text.back() == '\\') return text.substr(0, text.size() - 1) + "/";
  return text + "/";
}

void SetExportPathText(SharedState& s, const std::string& text) {
  s.Form3.Text6 = text;
  s.ExportPath = ExportPathOf(text);
}

std::string TodayText() { return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString(); }

void FillPatternDialog(SharedState& s) {
  // The round trip through the setter also makes a negative stored position positive.
  for (int i = 0; i < kFrameBoxes; ++i) SetFrameText(s, i, s.FramePositions[i].Str());
  SetDesignNameText(s, s.DesignFileName);
  // The information boxes show these texts; writing them back changes nothing.
}

void CancelPatternDialog(SharedState& s) {
  ShowWorkingOn(s);
  s.RepaintMainWindow();
}

}  // namespace tarvel
