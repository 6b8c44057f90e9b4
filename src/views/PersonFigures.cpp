#include "views/PersonFigures.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr int kDarkRed = 4;

// Figure coordinates are held within this many inches, as the offsets are,
// on reading and after scaling, so a crafted file or an absurd height gives
// a figure far off the boat but never an infinite or NaN one.
constexpr double kFigureLimit = 1.0e6;

double heldCoordinate(double v) { return std::clamp(v, -kFigureLimit, kFigureLimit); }

bool contains(const std::string& line, const char* word) { return line.find(word) != std::string::npos; }

// Largest x and y of a figure's points, both starting from -100; 0 for a
// figure without points, so that it has a sensible centre.
void figureExtents(const std::vector<double>& xs, const std::vector<double>& ys, double& maxX, double& maxY) {
  if (xs.empty()) {
    maxX = maxY = 0;
    return;
  }
  maxX = maxY = -100;
  for (double x : xs) maxX = std::max(maxX, x);
  for (double y : ys) maxY = std::max(maxY, y);
}

}  // namespace

bool ParseFigurePoint(const std::string& line, double& x, double& y) {
  size_t blank = line.find(' ');
  if (blank == std::string::npos) return false;
  x = heldCoordinate(Val(std::string_view(line).substr(0, blank + 1)));
  y = heldCoordinate(Val(std::string_view(line).substr(blank)));
  return true;
}

std::optional<std::vector<PersonFigure>> ReadFigureFile(const std::string& path) {
  auto lines = ReadLines(path);
  if (!lines) return std::nullopt;
  std::vector<PersonFigure> figures;
  size_t i = 0;
  while (i < lines->size() && static_cast<int>(figures.size()) < kFigureThumbnails) {
    if (!contains((*lines)[i++], "start")) continue;
    PersonFigure f;
    if (i < lines->size()) f.Name = (*lines)[i++];
    for (; i < lines->size(); ++i) {
      const std::string& line = (*lines)[i];
      if (contains(line, "end")) {
        ++i;
        break;
      }
      double x, y;
      if (static_cast<int>(f.X.size()) < kMaxFigurePoints && ParseFigurePoint(line, x, y)) {
        f.X.push_back(x);
        f.Y.push_back(y);
      }
    }
    figures.push_back(std::move(f));
  }
  return figures;
}

void DrawFigureThumbnail(DrawingSurface& box, const PersonFigure& figure) {
  box.Clear();
  if (figure.X.empty()) return;
  double maxX, maxY;
  figureExtents(figure.X, figure.Y, maxX, maxY);
  double m = maxX > maxY ? maxX : maxY;
  box.SetScale(-2, m + 2, m + 2, -2);
  for (size_t i = 0; i + 1 < figure.X.size(); ++i)
    box.Line(figure.X[i], figure.Y[i], figure.X[i + 1], figure.Y[i + 1], StandardColour(kDarkRed));
  box.Refresh();
}

std::vector<PersonFigure> DrawFigureThumbnails(SharedState& s,
                                               const std::array<DrawingSurface*, kFigureThumbnails>& thumbnails) {
  std::vector<PersonFigure> figures;
  if (auto read = ReadFigureFile(kFigureFileName)) {
    figures = std::move(*read);
    for (size_t k = 0; k < figures.size(); ++k)
      if (thumbnails[k]) DrawFigureThumbnail(*thumbnails[k], figures[k]);
  }
  s.FigureWeight = Val(s.Form4.Text8);
  return figures;
}

void ClickFigureThumbnail(SharedState& s, int index) {
  if (index == s.SelectedFigure) {
    s.Form4.Shape2Visible = false;
    s.SelectedFigure = -1;
    s.Form4.Caption = "Open";
    s.RepaintMainView();
    return;
  }
  if (index < 0 || index >= kFigureThumbnails) return;
  auto figures = ReadFigureFile(kFigureFileName);
  // Without the file the click only moves the highlight there. A thumbnail
  // with no figure behind it leaves figure, selection, highlight and caption.
  if (!figures) {
    s.Form4.Shape2Visible = true;
    s.Form4.Shape2Thumbnail = index;
    return;
  }
  if (index >= static_cast<int>(figures->size())) return;

  const PersonFigure& f = (*figures)[index];
  double scale = Val(s.Form4.Text3) / kFigureFileHeight;
  std::vector<double> xs, ys;
  for (size_t i = 0; i < f.X.size(); ++i) {
    xs.push_back(heldCoordinate(f.X[i] * scale));
    ys.push_back(heldCoordinate(f.Y[i] * scale));
  }
  // The figure's extents stay local: the view extents belong to the hull.
  double maxX, maxY;
  figureExtents(xs, ys, maxX, maxY);
  int n = static_cast<int>(xs.size());
  for (int i = 1; i <= kMaxFigurePoints; ++i) {
    s.FigureX[i] = i <= n ? xs[i - 1] - maxX / 2 : 0;
    s.FigureY[i] = i <= n ? ys[i - 1] - maxY / 2 : 0;
  }
  s.FigurePointCount = n;
  s.FigureOffsetX = maxX / 2;
  s.FigureOffsetY = maxY / 2;
  s.SelectedFigure = index;
  s.Form4.Shape2Visible = true;
  s.Form4.Shape2Thumbnail = index;
  s.Form4.Caption = f.Name;
  s.RepaintMainView();
}

namespace {
int pointCount(const SharedState& s) {
  return std::clamp(static_cast<int>(s.FigurePointCount.Num()), 0, kMaxFigurePoints);
}
}  // namespace

void FlipFigureV(SharedState& s) {
  for (int i = 1; i <= pointCount(s); ++i) s.FigureX[i] = -s.FigureX[i];
  s.RepaintMainView();
}

void FlipFigureH(SharedState& s) {
  for (int i = 1; i <= pointCount(s); ++i) s.FigureY[i] = -s.FigureY[i];
  s.RepaintMainView();
}

void TurnFigure90(SharedState& s) {
  for (int i = 1; i <= pointCount(s); ++i) std::swap(s.FigureX[i], s.FigureY[i]);
  s.RepaintMainView();
}

void SetFigureHeightText(SharedState& s, const std::string& text) {
  s.Form4.Text3 = text;
  s.SelectedFigure = -1;
  s.Form4.Shape2Visible = false;
  s.RepaintMainView();
}

void SetFigureHeightSpinner(SharedState& s, int value) {
  value = std::clamp(value, kFigureSpinnerBottom, kFigureSpinnerTop);
  s.Form4.VScroll2 = value;
  std::string text = PlainNumber(value);
  // Like a typed change, the box's change handling runs only when its text changes.
  if (text != s.Form4.Text3) SetFigureHeightText(s, text);
}

void SetFigureWeightText(SharedState& s, const std::string& text) {
  s.Form4.Text8 = text;
  s.FigureWeight = Val(text);
}

TwipPos FigureThumbnailPos(int index) {
  static constexpr int lefts[3] = {240, 1080, 1920};
  static constexpr int tops[3] = {480, 1320, 2160};
  index = std::clamp(index, 0, kFigureThumbnails - 1);
  return {lefts[index / 3], tops[index % 3]};
}

TwipPos FigureHighlightPos(int index) {
  TwipPos p = FigureThumbnailPos(index);
  return {p.left - 60, p.top - 60};
}

}  // namespace tarvel
