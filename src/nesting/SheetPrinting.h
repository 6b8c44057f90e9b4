#pragma once
// The "Print" button: one page per sheet, each page a print job of its own,
// the sheet's length across the page's width with 5 % margins at either end
// and the sheet centred on the page's height, one inch the same size both
// ways. Only the outline segments and labels that start within half a sheet
// of the page's sheet are drawn; the printer cuts what falls off the page.
#include "nesting/NestingData.h"
#include "nesting/SheetView.h"

namespace tarvel {

class Dialogs;
class PagePrinter;

// The user scale of page n (1 for the first sheet) for sheets of the given
// length and width on a page whose width / height is `aspect`.
SheetViewRect PrintPageScale(double sheetLength, double sheetWidth, double aspect, int sheet);

// The page's width over its height, each as the printer reports it cut to a
// whole number; 0 when the height is not positive.
double PageAspect(double width, double height);

// The number of pages: StripLength / SheetLength to the nearest whole number,
// 0 when the sheet length is 0.
int PrintedSheetCount(const NestingData& d);

// Draws page n of the nest on a page. CurX, CurY keep the end of the last
// segment drawn.
void DrawPrintedSheet(DrawingSurface& page, NestingData& d, const NestingControls& c, double aspect, int sheet);

// The whole command: the warning (Cancel prints nothing), then a page and a
// beep for every sheet. When nothing can be printed (no sheet length, no
// whole sheet, a sheet size the pages cannot show to scale, no printer, a
// printer that takes no jobs) it says why once, before any page is started,
// and prints nothing; a page the printer refuses to start or that cannot be
// made in its temporary folder, or a job it refuses to take (with the
// printer's reason), ends the run with one message.
void PrintSheets(NestingData& d, const NestingControls& c, PagePrinter& printer, Dialogs& dialogs);

}  // namespace tarvel
