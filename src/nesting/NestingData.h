#pragma once
// The nesting window's data. NestingData holds the parts, their outlines and
// their places on the row of sheets; it lives from the program's start to
// its end, so closing the window keeps every placement by part number.
// NestingControls holds the values of the window's controls; the window
// builds them afresh at each loading and shows them.
//
// Lengths are inches in strip coordinates: sheet n (1..5) covers x from
// (n - 1) x SheetLength to n x SheetLength and y from 0 to SheetWidth; the
// origin is the lower-left corner of sheet 1, y points up.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

constexpr int kMaxParts = 30;       // parts 1..30, index 0 unused
constexpr int kMaxPartPoints = 50;  // outline points 1..50, point 0 unused

struct NestingData {
  int PartCount = 0;
  int PartPointCount[kMaxParts + 1] = {};
  // Outline point j of part k, relative to the centre of the part's bounding
  // box as read; the copy's outline starts equal and is turned apart later.
  double PartX[kMaxParts + 1][kMaxPartPoints + 1] = {};
  double PartY[kMaxParts + 1][kMaxPartPoints + 1] = {};
  double CopyX[kMaxParts + 1][kMaxPartPoints + 1] = {};
  double CopyY[kMaxParts + 1][kMaxPartPoints + 1] = {};
  // Bounding box of the outline as read; used only for the first placement.
  double PartSizeX[kMaxParts + 1] = {};
  double PartSizeY[kMaxParts + 1] = {};
  int PartPlaced[kMaxParts + 1] = {};  // 1 while on the sheets
  double PartPosX[kMaxParts + 1] = {};
  double PartPosY[kMaxParts + 1] = {};
  int CopyPlaced[kMaxParts + 1] = {};
  double CopyPosX[kMaxParts + 1] = {};  // (0, 0) until the copy is first made
  double CopyPosY[kMaxParts + 1] = {};
  int SelectedPart = 0;  // 0 none
  std::int16_t SelectedIsCopy = 0;
  double SheetWidth = 0, SheetLength = 0, StripLength = 0;
  double CurX = 0, CurY = 0;
  double PrevSnapX = 0, PrevSnapY = 0;
};

// The view modes, as the view-mode button's caption names them.
inline constexpr const char* kWideView = "Wide View";
inline constexpr const char* kFullView = "Full View";
inline constexpr const char* kFalseView = "False View";

struct NestingControls {
  std::string Caption = "Pattern Nesting";
  std::vector<std::string> List1;  // entry k - 1 names part k
  int Sheets = 3;                  // the option selected: "3 sheets", "4 sheets" or "5 sheets"
  std::string Text1 = "48";        // sheet width
  std::string Text2 = "96";        // sheet length
  int Check1 = 1;                  // measure box "-->": 0 unticked, 1 ticked, 2 greyed
  int Check2 = 1;                  // "Aa": part names on the sheets
  std::string Command7 = kWideView;
  // Twips. The view's left edge from the client area's left edge (120 is the
  // start), its size, and the window's outer size that the layout and the
  // right arrow go by.
  double ScrollLeft = 120;
  double ViewWidth = 32767, ViewHeight = 5561;
  double WindowWidth = 9720, WindowHeight = 7420;
  bool Image3Border = false, Image4Border = false;
};

// The name of part k as the list shows it; a part beyond the list (the
// table was missing at the last reading, or held fewer parts) has none.
std::string PartName(const NestingControls& c, int k);

// Part k's outline point count, held to 0..50 (0 for k outside 1..30), so
// that no loop reads beyond the outline tables.
int PointCount(const NestingData& d, int k);

// Whether k names a part slot, 1..30.
inline bool IsPartNumber(int k) { return k >= 1 && k <= kMaxParts; }

}  // namespace tarvel
