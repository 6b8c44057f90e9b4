#include "views/OffsetsGrid.h"

#include <cmath>

#include "platform/NumberText.h"

namespace tarvel {

double ReadEighths(const std::string& text) {
  size_t dash = text.find('-');
  if (dash == std::string::npos) return Val(text);
  // The dash ends the whole inches and, as the last character, is also the
  // minus sixteenth.
  double v = Val(text.substr(0, dash + 1)) + Val(text.substr(dash + 1)) / 8.0;
  // A dash was found above, so the text is not empty and back() is valid.
  if (text.back() == '+') v += 0.0625;
  if (text.back() == '-') v -= 0.0625;
  return v;
}

std::string OffsetsHelpText() {
  const char* lines[] = {
      "The offsets represent the intersections ",
      "of chine lines and bulkheads in 3-d.",
      "",
      "X - width'', Y - height'', Z - length''",
      "",
      "Click on any offset to change it; units",
      "are in decimal inches.",
      "",
      "Eights: replace decimal with dash; for",
      "        example '5-4' equals '5 4/8' or '5.5'",
      "        Add '+' or '-' on the right hand to",
      "        add or subtract 1/16'' (.0625'')",
  };
  std::string text = lines[0];
  for (size_t i = 1; i < std::size(lines); ++i) text += std::string("\n") + lines[i];
  return text;
}

bool OffsetsGrid::RowOffset(int r, int* b, int* c) const {
  // No chines would mean a division by zero below. With 6 chines, row 6 gives bulkhead 0, chine 6
  // and row 7 gives bulkhead 1, chine 1.
  if (r < 1 || r >= Rows() || chines < 1) return false;
  *b = (r - 1) / chines;
  *c = r - *b * chines;
  return true;
}

OffsetsGrid BuildOffsetsGrid(const SharedState& s) {
  static const char* const kSections[kBulkheads] = {"BH 0 stem", "BH 1", "BH 2", "BH 3", "BH 4 transom"};
  OffsetsGrid g;
  const int n = s.Chines();
  g.chines = n;
  g.cells.assign(1 + kBulkheads * n, {});
  g.cells[0] = {"Section", "Chine", "X''", "Y''", "Z''"};
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 1; c <= n; ++c) {
      auto& row = g.cells[b * n + c];
      if (c == 1) row[0] = kSections[b];
      row[1] = c == 1 ? "1 keel" : c == n ? std::to_string(n) + " sheer" : std::to_string(c);
      row[2] = FormatNumber(s.OffsetX[b][c].Num(), "0.##");
      row[3] = FormatNumber(s.OffsetY[b][c].Num(), "0.##");
      row[4] = FormatNumber(s.OffsetZ[b][c].Num(), "0.##");
    }
  g.row = 1;
  g.col = 2;
  return g;
}

void StoreCellEntry(SharedState& s, OffsetsGrid& g, const std::string& editorText) {
  if (g.row < 0 || g.row >= g.Rows() || g.col < 0 || g.col >= OffsetsGrid::kColumns) return;
  std::string& cell = g.cells[g.row][g.col];
  // Stored as a plain number, so that Val below reads 5.5 for "5-4".
  if (!editorText.empty()) cell = PlainNumber(ReadEighths(editorText));
  int b = 0, c = 0;
  if (g.RowOffset(g.row, &b, &c) && g.col >= 2 && c <= kMaxChines) {
    const double v = Val(cell);
    const int coord = g.col - 1;  // 1 X, 2 Y, 3 Z
    s.Offset(coord, b, c) = v;
    // Bulkheads 0 and 4 keep a separate Z for each chine.
    const bool station = coord == 3 && b >= 1 && b <= 3;
    if (station)
      for (int k = 1; k <= s.Chines(); ++k) s.OffsetZ[b][k] = v;
    if (!s.Form1.AutoSpline) {
      // Bulkheads 0 to 4 lie on chine points 1, 4, 7, 10 and 13.
      s.ChinePoints[c][3 * b + 1][coord] = v;
      if (station)
        for (int k = 1; k <= s.Chines(); ++k) s.ChinePoints[k][3 * b + 1][3] = v;
    }
  }
  // Also runs after a header or label entry, which changes no offset.
  s.RepaintMainWindow();
}

void PlaceEditor(OffsetsGrid& g) {
  if (g.row < 0 || g.row >= g.Rows() || g.col < 0 || g.col >= OffsetsGrid::kColumns) return;
  g.editorShown = true;
  g.editor = g.cells[g.row][g.col];
}

void MoveDown(OffsetsGrid& g) {
  if (g.row < g.Rows() - 1) ++g.row;
}

void MoveTab(OffsetsGrid& g, bool shift) {
  const int last = OffsetsGrid::kColumns - 1;
  if (!shift) {
    if (g.col == last) {
      g.col = 0;
      if (g.row < g.Rows() - 1) ++g.row;
    } else {
      ++g.col;
    }
  } else {
    if (g.col == 0) {
      g.col = last;
      if (g.row > 0) --g.row;
    } else {
      --g.col;
    }
  }
}

// For 4575 the widths are 1144, 832 and three times 826.
std::array<int, OffsetsGrid::kColumns> OffsetsColumnWidths(int w) {
  const int c0 = static_cast<int>(std::lround(w / 4.0));
  const int c1 = static_cast<int>(std::lround(w / 5.5));
  const int rest = static_cast<int>(std::lround((w - c0 - c1 - 120) / 3.0));
  return {c0, c1, rest, rest, rest};
}

}  // namespace tarvel
