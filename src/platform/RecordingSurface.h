#pragma once
// A drawing surface that records what is drawn, in user units, for tests.
// Text is measured as if every character were 6 by 13 pixels.
#include <string>
#include <vector>

#include "platform/DrawingSurface.h"

namespace tarvel {

struct Primitive {
  enum class Kind { Clear, Scale, Dot, Line, Box, Circle, Text, Arc };
  Kind kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Scale: left, top, right, bottom; Circle: x1, y1, radius x2
  double a1 = 0, a2 = 0;                  // Arc (as Circle): start and end angle
  Rgb colour{0, 0, 0};
  int width = 1;
  DrawMode mode = DrawMode::Copy;
  std::string text;
};

class RecordingSurface : public DrawingSurface {
 public:
  explicit RecordingSurface(int widthPx = 673, int heightPx = 317);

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
  void MoveTo(double x, double y) override { penX_ = x; penY_ = y; }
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
  void SetPen(double x, double y) override { penX_ = x; penY_ = y; }
  int WidthPx() const override { return scale_.WidthPx(); }
  int HeightPx() const override { return scale_.HeightPx(); }
  void Resize(int widthPx, int heightPx) { scale_.Resize(widthPx, heightPx); }

  std::vector<Primitive> ops;
  // Recorded primitives of one kind, optionally of one colour.
  std::vector<Primitive> Of(Primitive::Kind kind) const;
  std::vector<Primitive> Of(Primitive::Kind kind, Rgb colour) const;

 private:
  void add(Primitive p);
  void twoCorners(Primitive::Kind kind, double x1, double y1, double x2, double y2, Rgb c);
  UserScale scale_;
  Rgb fore_{0, 0, 0}, back_{255, 255, 255};
  int width_ = 1;
  DrawMode mode_ = DrawMode::Copy;
  double penX_ = 0, penY_ = 0;
};

}  // namespace tarvel
