#pragma once
// What the nesting window's part list, measure box and part buttons do to
// the nesting data; the window repaints the sheet view after each.
#include <optional>

#include "model/Variant.h"
#include "nesting/NestingData.h"

namespace tarvel {

// A click on list entry `index` (0 for part 1): a part on the sheets is
// taken off with its copy, the selection left as it is; a part off the
// sheets is put on at its centre and selected itself. An entry beyond the
// 30th part changes nothing.
void ClickPartList(NestingData& d, int index);

// "Flip": the selected instance mirrored top to bottom about its centre.
void FlipSelected(NestingData& d);

// "180", "90", "CCW" (0.25) and "CW" (-0.25): the selected instance turned
// about its centre by that many degrees, counterclockwise on the sheets.
// Degrees become radians by 3.1415 / 180, so every turn is short of its
// nominal angle by about three thousandths of a per cent, as patterns
// nested before were turned.
void TurnSelected(NestingData& d, double degrees);

// "Copy": the selected part's copy taken off the sheets, or, when the part
// is on and its copy is not, put on at the part's centre + (3, 3) with the
// copy's own outline. The selection stays.
void CopySelected(NestingData& d);

// The value that Patterns > "&Nesting" gives the measure box from the
// design's measure setting: empty gives 0; a number, or a text that reads
// as one, gives that number rounded to a whole one (halves to even), when
// it is 0, 1 or 2. Anything else leaves the box as it is (nullopt).
std::optional<int> MeasureBoxValue(const Variant& setting);

}  // namespace tarvel
