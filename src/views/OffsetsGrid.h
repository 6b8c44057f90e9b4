#pragma once
// The offsets table: every offset of the hull in one grid of five columns
// (section label, chine label, X, Y, Z) and 1 + 5 N rows, N the chine count
// the grid was built for. Row r = b N + c holds bulkhead b and chine c; row 0
// is the header. The header and label cells are ordinary cells: they can be
// typed over, and no offset changes then.
#include <array>
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel {

// Inch-and-eighths entry: "5-4" is 5 4/8; a trailing "+" or "-" adds or
// subtracts a sixteenth ("5-4+" 5.5625, "5-" 4.9375). A text without a dash
// reads as a plain number.
double ReadEighths(const std::string& text);

// The text of the one-time help message of Data > "&Offsets Table".
std::string OffsetsHelpText();

struct OffsetsGrid {
  static constexpr int kColumns = 5;
  int chines = 0;  // the chine count the grid was built for
  std::vector<std::array<std::string, kColumns>> cells;
  int row = 1, col = 2;  // the current cell
  // The floating cell editor: hidden until it is first placed over a cell;
  // then it holds that cell's text, and after that what the user typed.
  bool editorShown = false;
  std::string editor;

  int Rows() const { return static_cast<int>(cells.size()); }
  // The offset (bulkhead, chine) that row r names; false for the header.
  bool RowOffset(int r, int* b, int* c) const;
};

// Builds the grid from the offsets and the chine count; the current cell is
// row 1, column 2 (the stem's keel half-breadth).
OffsetsGrid BuildOffsetsGrid(const SharedState& s);

// Stores the editor's text into the current cell and its offset, then
// repaints the main window. An empty text leaves the cell's text, and the
// offset takes the number the cell shows. A middle bulkhead's Z is the
// station of every chine line. With Auto-Spline off the chine points are the
// master copy, so the entry is written into the chine point on that bulkhead
// too (a middle bulkhead's Z into every chine line's point there).
void StoreCellEntry(SharedState& s, OffsetsGrid& g, const std::string& editorText);

// Shows the editor over the current cell, holding the cell's text. Filling
// the editor is no edit: nothing is stored.
void PlaceEditor(OffsetsGrid& g);

// Enter: one row down in the same column; nothing on the last row.
void MoveDown(OffsetsGrid& g);
// Tab walks the cells row by row, Shift+Tab backwards; at the ends the row
// stays and only the column wraps.
void MoveTab(OffsetsGrid& g, bool shift);

// Column widths in twips from the grid's designed width.
std::array<int, OffsetsGrid::kColumns> OffsetsColumnWidths(int gridWidthTwips = 4575);

}  // namespace tarvel
