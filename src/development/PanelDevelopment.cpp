#include "development/PanelDevelopment.h"

#include <cmath>

#include "development/PenPlot.h"
#include "development/Progress.h"
#include "development/StrokeFont.h"
#include "model/PlotterScale.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

// Each triangle's shape takes ShortPi; the chaining uses PiConst.
constexpr double kTwinInches = 0.01;

// The angle between the first edge and the third side at the corner the
// third side starts from, with `opposite` the side facing that corner.
double cornerAngle(double first, double opposite, double third) {
  if (first == 0.0) return SharedState::ShortPi / 2;  // any angle closes it: square
  const double s = 0.5 * (first + opposite + third);
  double radicand = s > 0.0 ? (s - first) * (s - opposite) * (s - third) / s : 0.0;
  if (!(radicand > 0.0)) radicand = 0.0;  // flat, or one side too long to close
  const double r = std::sqrt(radicand);
  const double across = s - opposite;
  // At or below 0 the opposite side is at least as long as the other two
  // together: the corner opens fully. Two sides that meet with no room give
  // an angle of 0. Both are the nearest placement of a triangle that cannot
  // close.
  if (!(across > 0.0)) return SharedState::ShortPi;
  return 2.0 * std::atan(r / across);
}

FlatPoint rotated(const FlatPoint& p, double cosA, double sinA, const FlatPoint& by) {
  return {p.x * cosA - p.y * sinA + by.x, p.x * sinA + p.y * cosA + by.y};
}

// Corners that neighbouring triangles share land about 0.001 inch apart
// (3.1415 in each shape). Equal one-decimal texts catch most such pairs; a
// pair that straddles a rounding boundary is caught by its distance, since
// a second knot there would swing the spline off the edge.
bool isTwin(const FlatPoint& a, const FlatPoint& b, double divisor) {
  if (FormatNumber(a.x, "0.0") == FormatNumber(b.x, "0.0") && FormatNumber(a.y, "0.0") == FormatNumber(b.y, "0.0"))
    return true;
  return std::hypot(a.x - b.x, a.y - b.y) < kTwinInches * std::fabs(divisor);
}

void offer(std::vector<FlatPoint>& list, const FlatPoint& p, double divisor) {
  if (list.empty() || !isTwin(list.back(), p, divisor)) list.push_back(p);
}

FlatPoint midpoint(const FlatPoint& a, const FlatPoint& b) { return {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)}; }
FlatPoint shifted(const FlatPoint& p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

}  // namespace

int StopIndex(const StripLengths& strip) {
  for (int k = 0; k < 25; ++k)
    if (strip.UpperEdges[k] == 0.0 && strip.LowerEdges[k] == 0.0) return k;
  return 25;
}

FlatTriangle LayOutTriangle(double first, double end, double third, bool thirdOnLower) {
  constexpr double h = SharedState::ShortPi / 2;
  FlatTriangle tri;
  tri.Q0 = {0.0, first};
  const double t = cornerAngle(first, end, third);
  if (thirdOnLower) {
    tri.Q1 = tri.Q0;
    tri.P1 = {third * std::cos(h - t), third * std::sin(h - t)};
  } else {
    tri.P1 = tri.P0;
    tri.Q1 = {third * std::cos(t - h), first + third * std::sin(t - h)};
  }
  return tri;
}

DevelopedPanel DevelopStrip(const StripLengths& strip) {
  DevelopedPanel panel;
  panel.count = StopIndex(strip);
  for (int k = 0; k < panel.count; ++k) {
    const bool onLower = strip.UpperEdges[k] == 0.0;
    panel.t[k] = LayOutTriangle(strip.CrossEdges[k], strip.CrossEdges[k + 1],
                                onLower ? strip.LowerEdges[k] : strip.UpperEdges[k], onLower);
  }
  double a = 0.0;  // triangle 0 stays as laid out
  for (int k = 1; k < panel.count; ++k) {
    const FlatTriangle& prev = panel.t[k - 1];
    const double dx = prev.Q1.x - prev.P1.x;
    const double dy = prev.Q1.y - prev.P1.y;
    // The rotation turns the frame's +y axis onto the previous end edge; an
    // end edge of no length has no direction and keeps the last rotation.
    if (dy != 0.0) {
      a = -std::atan(dx / dy);
      if (dy < 0.0) a -= SharedState::PiConst;
    } else if (dx != 0.0) {
      a = std::atan2(-dx, dy);
    }
    const double cosA = std::cos(a), sinA = std::sin(a);
    const FlatPoint by = prev.P1;
    FlatTriangle& tri = panel.t[k];
    for (FlatPoint* p : {&tri.P0, &tri.Q0, &tri.Q1, &tri.P1}) {
      *p = rotated(*p, cosA, sinA, by);
      if (p->x > panel.maxX) panel.maxX = p->x;
      if (p->y > panel.maxY) panel.maxY = p->y;
      if (p->x < panel.minX) panel.minX = p->x;
      if (p->y < panel.minY) panel.minY = p->y;
    }
  }
  return panel;
}

void PreviewPanel(DrawingSurface& surface, const DevelopedPanel& panel, double divisor) {
  surface.Clear();
  const int width = surface.WidthPx(), height = surface.HeightPx();
  if (panel.count >= 2 && width > 0 && height > 0) {
    const float q = static_cast<float>(height) / static_cast<float>(width);
    const double margin = 10.0 * divisor;
    const double spanX = panel.maxX - panel.minX, spanY = panel.maxY - panel.minY;
    const double left = panel.minX - margin, bottom = panel.minY - margin;
    if (spanY > q * spanX)  // a tall panel
      surface.SetScale(left, panel.maxY + margin, panel.minX + spanY / q + margin, bottom);
    else
      surface.SetScale(left, panel.minY + spanX * q + margin, panel.maxX + margin, bottom);
    const Rgb green = StandardColour(2);
    for (int k = 0; k < panel.count; ++k) {
      const FlatTriangle& t = panel.t[k];
      surface.Line(t.P0.x, t.P0.y, t.Q0.x, t.Q0.y, green);
      surface.Line(t.Q0.x, t.Q0.y, t.Q1.x, t.Q1.y, green);
      surface.Line(t.Q1.x, t.Q1.y, t.P1.x, t.P1.y, green);
      surface.Line(t.P1.x, t.P1.y, t.P0.x, t.P0.y, green);
    }
  }
  surface.Repaint();
}

std::vector<FlatPoint> UpperOutline(const DevelopedPanel& panel, double divisor) {
  std::vector<FlatPoint> list;
  for (int k = 0; k < panel.count; ++k) {
    offer(list, panel.t[k].Q0, divisor);
    offer(list, panel.t[k].Q1, divisor);
  }
  return list;
}

std::vector<FlatPoint> LowerOutline(const DevelopedPanel& panel, double divisor) {
  std::vector<FlatPoint> list;
  for (int k = panel.count - 1; k >= 0; --k) {
    offer(list, panel.t[k].P1, divisor);
    offer(list, panel.t[k].P0, divisor);
  }
  return list;
}

std::string PanelFileName(const std::string& stripName) {
  const size_t start = stripName.find_first_not_of(' ');
  const std::string name = start == std::string::npos ? std::string() : stripName.substr(start);
  const size_t dot = name.find('.');
  return (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "vq";
}

std::vector<std::string> PanelPlotLines(const SharedState& s, const DevelopedPanel& panel, double divisor,
                                        const std::string& date) {
  const double scaleX = s.PlotterScaleX.Num(), scaleY = s.PlotterScaleY.Num();
  auto point = [&](const FlatPoint& p) { return PointLine(p.x, p.y, scaleX, scaleY); };
  std::vector<std::string> out{StartPlot, PanelHeader(scaleX, scaleY, date)};
  for (int k = 0; k < panel.count; k += 2) {
    out.push_back(point(panel.t[k].P0));
    out.push_back(PenDown(MarkerPen));
    out.push_back(point(panel.t[k].Q0));
    out.push_back(PenUp(MarkerPen));
  }
  if (s.Text == 1) {
    struct Label {
      const char* text;
      int triangle;
      FlatPoint origin;
    };
    const FlatTriangle* t = panel.t;
    const Label labels[] = {
        {"F", 0, shifted(midpoint(t[0].P0, t[0].Q0), 0.25, 0)},
        {"BH1", 6, shifted(midpoint(t[6].P0, t[6].Q0), 0.25, 0)},
        {"BH2", 12, shifted(midpoint(t[12].P0, t[12].Q0), 0.25, 0)},
        {"T", 12, shifted(t[12].Q0, 0.25, -0.5)},
        {"B", 12, shifted(t[12].P0, 0.25, 0.25)},
        {"BH3", 18, shifted(midpoint(t[18].P0, t[18].Q0), 0.25, 0)},
        {"A", 23, shifted(midpoint(t[23].Q1, t[23].P1), -0.5, 0)},
    };
    for (const Label& label : labels)
      if (label.triangle < panel.count) WriteStrokeText(s, out, label.text, 0.25, 0, label.origin.x, label.origin.y);
  }
  out.push_back(point(panel.t[0].P0));
  out.push_back(PenDown(CutterTool));
  WriteOutlineSpline(out, UpperOutline(panel, divisor), s);
  WriteOutlineSpline(out, LowerOutline(panel, divisor), s);
  out.push_back(PenUp(CutterTool));
  out.push_back(EndPlot);
  return out;
}

std::vector<std::string> PanelStripNames(const SharedState& s) {
  std::vector<std::string> names;
  if (s.Deck == 1) names.push_back("deck.tri");
  if (s.Keel == 1) names.push_back("keel.tri");
  if (s.Soles == 1) {
    names.push_back("sole1.tri");
    names.push_back("sole2.tri");
  }
  for (int i = 1; i < s.Chines(); ++i) names.push_back("chine" + std::to_string(i) + ".tri");
  return names;
}

UnwrittenFiles ExpandPanels(SharedState& s) {
  UnwrittenFiles unwritten;
  for (const std::string& strip : PanelStripNames(s)) {
    ShowProgress(s, "Expanding..." + strip + "angulation");
    const std::optional<StripLengths> lengths = ReadStripFile(strip);
    if (!lengths) continue;
    // A divisor of 0 (a damaged strip) would make every step infinite.
    const double divisor = lengths->StripDivisor == 0.0 ? 1.0 : lengths->StripDivisor;
    const DevelopedPanel panel = DevelopStrip(*lengths);
    s.MaxX = panel.maxX;
    s.MaxY = panel.maxY;
    if (DrawingSurface* area = s.MainDrawingArea()) PreviewPanel(*area, panel, divisor);
    LoadPlotterScale(s);
    s.PlotterScaleX = s.PlotterScaleX.Num() / divisor;
    s.PlotterScaleY = s.PlotterScaleY.Num() / divisor;
    const std::string name = PanelFileName(strip);
    NoteWrite(unwritten, WritePenPlotFile(name, PanelPlotLines(s, panel, divisor, PlotDate())), name);
  }
  ShowProgress(s, "Done...");
  return unwritten;
}

}  // namespace tarvel
