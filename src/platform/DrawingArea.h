#pragma once
// The drawing area of the windows: draws in user units into a persistent
// image that lasts until the next Clear (drawing done outside a paint stays);
// paintEvent only shows the image. Mouse events arrive in the user scale in
// force.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

#include "platform/DrawingSurface.h"

namespace tarvel {

struct MouseEvent {
  int button = 0;  // 1 left, 2 right, 4 middle; for moves the buttons held
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
  double x = 0, y = 0;  // user units
};

class DrawingArea : public QWidget, public DrawingSurface {
  Q_OBJECT
 public:
  explicit DrawingArea(QWidget* parent = nullptr);

  void SetScale(double left, double top, double right, double bottom) override;
  const UserScale& Scale() const override {
    syncSize();
    return scale_;
  }
  void Clear() override;
  void SetForeColor(Rgb c) override { fore_ = c; }
  Rgb ForeColor() const override { return fore_; }
  // Also erases the area to the new colour.
  void SetBackColor(Rgb c) override;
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
  int WidthPx() const override { return width(); }
  int HeightPx() const override { return height(); }
  void Refresh() override { update(); }
  void Repaint() override { repaint(); }

  // What has been drawn; it always has the area's size.
  const QImage& Image() const {
    syncSize();
    return image_;
  }

  // Event hooks, set by the window that owns the area.
  std::function<void(const MouseEvent&)> onMouseDown, onMouseMove, onMouseUp, onDblClick;
  std::function<void()> onClick;
  // Runs when the area itself needs its content drawn anew (first show,
  // resize); the window's repaint logic decides what to draw.
  std::function<void()> onPaint;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  // A hidden widget gets no resize events, so the image and the scale's
  // pixel size follow the widget's size lazily.
  void syncSize() const;
  bool beginPaint(QPainter& p, Rgb colour, bool fill);
  MouseEvent toMouseEvent(const QMouseEvent* e, int button) const;

  mutable UserScale scale_;
  mutable QImage image_;
  bool doubleClicked_ = false;
  Rgb fore_{0, 0, 0}, back_{255, 255, 255};
  int width_ = 1;
  DrawMode mode_ = DrawMode::Copy;
  double penX_ = 0, penY_ = 0;
};

}  // namespace tarvel
