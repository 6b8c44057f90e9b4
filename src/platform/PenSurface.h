#pragma once
// The rules every drawing surface shares: the pen position, the colours, the
// line width and the draw mode, how each primitive moves the pen, and how a
// primitive in user units becomes whole device pixels (far ends cut at the
// area's edge, nothing drawn where a coordinate is not a finite number).
// A surface derived from PenSurface only draws what it is handed, so the
// painting surfaces and the recording one cannot disagree about these rules.
#include <QList>
#include <QPoint>
#include <QRect>

#include <string>

#include "platform/DrawingSurface.h"

namespace tarvel {

// A primitive in device pixels, as a painter takes it.
struct DeviceShape {
  enum class Kind {
    None,      // nothing to draw
    Fill,      // a dot: `rect` filled
    Line,      // from `a` to `b`, the pen DrawWidth wide
    Rect,      // a box: `rect` outlined, as QPainter::drawRect takes it
    Ellipse,   // a circle: centre `a`, `radius`
    Point,     // a circle too small to have a radius: the pixel `a`
    Polyline,  // an arc: `points`
    Text,      // text with its top-left corner at `a`
    Erase,     // the whole area filled with the background colour
  };
  Kind kind = Kind::None;
  QPoint a, b;
  QRect rect;
  int radius = 0;
  QList<QPoint> points;
  bool Drawn() const { return kind != Kind::None; }
};

struct Primitive {
  enum class Kind { Clear, Scale, Dot, Line, Box, Circle, Text, Arc };
  Kind kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Scale: left, top, right, bottom; Circle: x1, y1, radius x2
  double a1 = 0, a2 = 0;                  // Arc (as Circle): start and end angle
  Rgb colour{0, 0, 0};
  int width = 1;
  DrawMode mode = DrawMode::Copy;  // text is always drawn in Copy mode
  std::string text;
  DeviceShape device;  // what the primitive covers on the device
};

class PenSurface : public DrawingSurface {
 public:
  void SetScale(double left, double top, double right, double bottom) override;
  const UserScale& Scale() const override { return scale_; }
  void Clear() override;
  void SetForeColor(Rgb c) override { fore_ = c; }
  Rgb ForeColor() const override { return fore_; }
  void SetBackColor(Rgb c) override { back_ = c; }
  Rgb BackColor() const override { return back_; }
  void SetDrawWidth(int px) override { width_ = px < 1 ? 1 : px; }
  int DrawWidth() const override { return width_; }
  void SetDrawMode(DrawMode m) override { mode_ = m; }
  DrawMode Mode() const override { return mode_; }
  void Dot(double x, double y) override { Dot(x, y, fore_); }
  void Dot(double x, double y, Rgb c) override;
  void MoveTo(double x, double y) override { SetPen(x, y); }
  void Line(double x1, double y1, double x2, double y2) override { Line(x1, y1, x2, y2, fore_); }
  void Line(double x1, double y1, double x2, double y2, Rgb c) override;
  void LineTo(double x, double y) override { LineTo(x, y, fore_); }
  void LineTo(double x, double y, Rgb c) override { Line(penX_, penY_, x, y, c); }
  void Box(double x1, double y1, double x2, double y2, Rgb c) override;
  void Circle(double x, double y, double r, Rgb c) override;
  void Arc(double x, double y, double r, double startAngle, double endAngle, Rgb c) override;
  void Text(const std::string& text) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  double PenX() const override { return penX_; }
  double PenY() const override { return penY_; }
  void SetPen(double x, double y) override {
    penX_ = x;
    penY_ = y;
  }
  int WidthPx() const override { return scale_.WidthPx(); }
  int HeightPx() const override { return scale_.HeightPx(); }

 protected:
  // Draws one primitive: what was asked for in user units, with the colour,
  // width and mode it is drawn in, and the pixels the rules give it.
  virtual void Draw(const Primitive& p) = 0;
  // The advance of a text and the height of a line of text, in pixels.
  virtual double TextAdvancePx(const std::string& text) const = 0;
  virtual double TextHeightPx() const = 0;

  // Its pixel size follows the device; its corners are the caller's.
  UserScale scale_;

 private:
  Primitive start(Primitive::Kind kind, Rgb colour) const;

  Rgb fore_{0, 0, 0}, back_{255, 255, 255};
  int width_ = 1;
  DrawMode mode_ = DrawMode::Copy;
  double penX_ = 0, penY_ = 0;
};

}  // namespace tarvel
