#pragma once
// Person figures of the Open dialog's "Figures" panel: the figure file, the
// nine thumbnails, and the selected figure that the main view draws.
//
// Figure file "persons.fig" in the current directory, figures one after
// another, inches for a person 67 inches tall, y up:
//   a line containing "start"
//   the figure's name
//   one line per outline point: x, one blank, y (period decimal point)
//   a line containing "end"
// Lines between figures are skipped. The outline is closed only where the
// file repeats the first point.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/SharedState.h"
#include "platform/DrawingSurface.h"

namespace tarvel {

inline constexpr const char* kFigureFileName = "persons.fig";
inline constexpr int kFigureThumbnails = 9;   // figure k has thumbnail k
inline constexpr int kMaxFigurePoints = 100;  // further points of a figure are ignored
inline constexpr double kFigureFileHeight = 67;  // inches the file's figures are drawn for

struct PersonFigure {
  std::string Name;
  std::vector<double> X, Y;
};

// A point line: x is the text up to its first blank, y the text from there
// on. A line without a blank holds no point. Coordinates are held within
// a million inches either way.
bool ParseFigurePoint(const std::string& line, double& x, double& y);

// The figures that have a thumbnail (the first nine), unscaled; nullopt when
// the file cannot be read.
std::optional<std::vector<PersonFigure>> ReadFigureFile(const std::string& path);

// Clears the box and draws the figure in dark red, scaled so that its
// largest coordinate fits with a margin of 2 inches.
void DrawFigureThumbnail(DrawingSurface& box, const PersonFigure& figure);

// The thumbnail step of the dialog's load: draws figure k of "persons.fig"
// into thumbnails[k] (null entries are skipped) and takes the figure weight
// from the weight box. Returns the figures drawn.
std::vector<PersonFigure> DrawFigureThumbnails(SharedState& s,
                                               const std::array<DrawingSurface*, kFigureThumbnails>& thumbnails);

// A click on thumbnail `index`: deselects the selected figure, or selects
// figure `index` scaled to the height box. A thumbnail with no figure behind
// it changes nothing; without the figure file the highlight moves to it.
void ClickFigureThumbnail(SharedState& s, int index);

// Mirror left to right ("Flip V"), top to bottom ("Flip H"), and exchange of
// x and y ("90") of the selected figure about its centre.
void FlipFigureV(SharedState& s);
void FlipFigureH(SharedState& s);
void TurnFigure90(SharedState& s);

// Height box (any change deselects the figure; the new height counts from
// the next selection), its spinner (writes the box), and the weight box.
void SetFigureHeightText(SharedState& s, const std::string& text);
void SetFigureHeightSpinner(SharedState& s, int value);
void SetFigureWeightText(SharedState& s, const std::string& text);

inline constexpr int kFigureSpinnerTop = 78, kFigureSpinnerBottom = 48;

// Positions in twips inside the "Figures" frame: the top-left corner of
// thumbnail k (index = 3 x column + row) and of the highlight that frames it.
struct TwipPos {
  int left, top;
};
TwipPos FigureThumbnailPos(int index);
TwipPos FigureHighlightPos(int index);

}  // namespace tarvel
