#pragma once
// The stroke font "rundle.fnt" and the lettering drawn with it. The file is
// a sequence of fields, each ended by a comma or a line end (an empty line,
// or a line end right after a comma, adds no field); blanks before a field
// and after an unquoted one are dropped; a field in double quotes is taken
// without them, so a blank or a comma can be a character. The fields form
// records, up to the end of the file:
//   character, n, x1, y1, ..., xn, yn
// one polyline stroke of n points in glyph units, 8 units to the character
// size; a character may have any number of records anywhere in the file.
// The advance from one character to the next is the whole size.
#include <string>
#include <string_view>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

inline constexpr const char* StrokeFontFile = "rundle.fnt";

struct FontStroke {
  std::string character;                      // the field as read
  std::vector<std::pair<double, double>> points;  // glyph units
  bool complete = true;                       // false when the file ended inside the record
};

// Every record of a font file's text, in file order. The count is taken as
// a whole number of points (its fraction dropped, a negative count as 0);
// no storage is sized by it, and a count beyond what the file holds ends
// the reading with the points found so far.
std::vector<FontStroke> ParseStrokeFont(std::string_view text);

// True when a record's character field draws the character: both equal
// when turned to upper case; a field of other than one character matches
// nothing.
bool StrokeMatches(const std::string& field, char ch);

// Letters `text` into the open pen-plot file's lines with the marking pen:
// character i (from 0) drawn in the cell i x size to the right, the label
// turned by `angle` degrees counter-clockwise about (x0, y0), the origin of
// the first cell. Every stroke reads "1 penup", its first point, "1 pendown",
// its other points, "1 penup". Points are taken down to whole steps through
// PlotterScaleX and PlotterScaleY. Without "rundle.fnt" in the current
// directory panel 1 shows "Missing rundle.fnt, can't output characters" and
// nothing is written.
void WriteStrokeText(const SharedState& s, std::vector<std::string>& out, const std::string& text, double size,
                     double angle, double x0, double y0);

}  // namespace tarvel
