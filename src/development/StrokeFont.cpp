/*
 * Reads a stroke font and turns label text into marking-pen moves. FieldReader cuts the font text
 * into fields, ParseStrokeFont groups them into records of a character, a point count and that
 * many x, y pairs, and WriteStrokeText scales, turns and shifts the matching records and appends
 * their lines to the caller's plot. Points pass through the plotter scales held in the shared
 * state, so these must be set before a label is written.
 */
#include "development/StrokeFont.h"

#include <cmath>
#include <optional>

#include "development/PenPlot.h"
#include "development/Progress.h"
#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr double kGlyphUnits = 8.0;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Holds only a view, so the font text must outlive the reader. Runs of line ends before a field
// are skipped, while a comma with nothing before it gives an empty field.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // The next field, or nullopt at the end of the text. Every call that
  // returns a field moves on by at least one character.
  std::optional<std::string> Next() {
    for (;;) {
      while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
      if (pos_ >= text_.size()) return std::nullopt;
      if (!isLineEnd(text_[pos_])) break;
      ++pos_;
    }
    std::string field;
    // Inside quotes a comma or blank belongs to the field, so either can be a font character. A
    // missing closing quote ends the field at the line end.
    if (text_[pos_] == '"') {
      const size_t close = text_.find_first_of("\"\r\n", pos_ + 1);
      const size_t end = close == std::string_view::npos ? text_.size() : close;
      field = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
      pos_ = end;
      if (pos_ < text_.size() && text_[pos_] == '"') ++pos_;
      // Whatever follows the closing quote up to the separator is dropped.
      while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    } else {
      const size_t end = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
      field = std::string(text_.substr(pos_, end - pos_));
      while (!field.empty() && isBlank(field.back())) field.pop_back();
      pos_ = end;
    }
    if (pos_ < text_.size()) {
      const char sep = text_[pos_++];
      if (sep == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      // A line end right after the comma belongs to it.
      if (sep == ',') {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      }
    }
    return field;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<FontStroke> ParseStrokeFont(std::string_view text) {
  std::vector<FontStroke> strokes;
  FieldReader fields(text);
  while (std::optional<std::string> character = fields.Next()) {
    FontStroke stroke;
    stroke.character = std::move(*character);
    std::optional<std::string> count = fields.Next();
    if (!count) {
      stroke.complete = false;
      strokes.push_back(std::move(stroke));
      break;
    }
    // A fraction is dropped, and a count of 0 or less gives a complete record without points. For
    // example, "A",2,0,0,4,8 gives A with the points (0,0) and (4,8).
    const double n = std::floor(Val(*count));
    for (double j = 1; j <= n; j += 1) {
      std::optional<std::string> x = fields.Next();
      std::optional<std::string> y = x ? fields.Next() : std::nullopt;
      if (!y) {
        // The points read so far stay in the record; only the flag tells that it was cut short.
        stroke.complete = false;
        break;
      }
      stroke.points.emplace_back(Val(*x), Val(*y));
    }
    const bool ended = !stroke.complete;
    strokes.push_back(std::move(stroke));
    if (ended) break;
  }
  return strokes;
}

bool StrokeMatches(const std::string& field, char ch) { return field.size() == 1 && upper(field[0]) == upper(ch); }

void WriteStrokeText(const SharedState& s, std::vector<std::string>& out, const std::string& text, double size,
                     double angle, double x0, double y0) {
  if (!FileExists(StrokeFontFile)) {
    ShowProgress(s, "Missing rundle.fnt, can't output characters");
    return;
  }
  const double a = angle * SharedState::ShortPi / 180;
  const double cosA = std::cos(a), sinA = std::sin(a);
  for (size_t i = 0; i < text.size(); ++i) {
    // Read afresh for every character: nothing of the font is kept between
    // characters or labels.
    std::optional<std::string> font = ReadFileBytes(StrokeFontFile);
    if (!font) continue;
    for (const FontStroke& stroke : ParseStrokeFont(*font)) {
      // The search goes on after a match, so a character with several records is drawn as several
      // strokes.
      if (!StrokeMatches(stroke.character, text[i])) continue;
      const size_t n = stroke.points.size();
      for (size_t j = 0; j < n; ++j) {
        // Eight glyph units make one `size`, and each character advances by one `size` even when
        // nothing matches it. Glyph x 4 at size 2 in the third character gives 4/8*2 + 2*2 = 5.
        const double x = stroke.points[j].first / kGlyphUnits * size + static_cast<double>(i) * size;
        const double y = stroke.points[j].second / kGlyphUnits * size;
        // Turning comes before shifting, so the whole label pivots about its start (x0, y0); at 90
        // degrees it runs along +y.
        const double xr = x * cosA - y * sinA + x0;
        const double yr = x * sinA + y * cosA + y0;
        // The pen is raised before the move to the first point and lowered only after it, or the
        // travel from the previous stroke would be drawn.
        if (j == 0) out.push_back(PenUp(MarkerPen));
        out.push_back(PointLine(xr, yr, s));
        if (j == 0) out.push_back(PenDown(MarkerPen));
        // A record cut short by the end of the file still leaves the pen up.
        if (j + 1 == n) out.push_back(PenUp(MarkerPen));
      }
    }
  }
}

}  // namespace tarvel
