#pragma once
// The drawing area of the windows: draws in user units into a persistent
// image that lasts until the next Clear (drawing done outside a paint stays);
// paintEvent only shows the image. Mouse events arrive in the user scale in
// force.
//
// The drawing goes through one painter that stays open from primitive to
// primitive; it is ended before the image is shown, read or resized.
#include <QImage>
#include <QWidget>

#include <functional>

#include "platform/DrawingSurface.h"
#include "platform/MouseEvent.h"
#include "platform/desktop/PaintSurface.h"

namespace tarvel {

class DrawingArea : public QWidget, public DrawingSurface {
  Q_OBJECT
 public:
  explicit DrawingArea(QWidget* parent = nullptr);

  void SetScale(double left, double top, double right, double bottom) override;
  const UserScale& Scale() const override { return sync().Scale(); }
  void Clear() override { sync().Clear(); }
  void SetForeColor(Rgb c) override { surface_.SetForeColor(c); }
  Rgb ForeColor() const override { return surface_.ForeColor(); }
  // Also erases the area to the new colour.
  void SetBackColor(Rgb c) override;
  Rgb BackColor() const override { return surface_.BackColor(); }
  void SetDrawWidth(int px) override { surface_.SetDrawWidth(px); }
  int DrawWidth() const override { return surface_.DrawWidth(); }
  void SetDrawMode(DrawMode m) override { surface_.SetDrawMode(m); }
  DrawMode Mode() const override { return surface_.Mode(); }
  void Dot(double x, double y) override { sync().Dot(x, y); }
  void Dot(double x, double y, Rgb c) override { sync().Dot(x, y, c); }
  void MoveTo(double x, double y) override { surface_.MoveTo(x, y); }
  void Line(double x1, double y1, double x2, double y2) override { sync().Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, Rgb c) override { sync().Line(x1, y1, x2, y2, c); }
  void LineTo(double x, double y) override { sync().LineTo(x, y); }
  void LineTo(double x, double y, Rgb c) override { sync().LineTo(x, y, c); }
  void Box(double x1, double y1, double x2, double y2, Rgb c) override { sync().Box(x1, y1, x2, y2, c); }
  void Circle(double x, double y, double r, Rgb c) override { sync().Circle(x, y, r, c); }
  void Arc(double x, double y, double r, double startAngle, double endAngle, Rgb c) override {
    sync().Arc(x, y, r, startAngle, endAngle, c);
  }
  void Text(const std::string& text) override { sync().Text(text); }
  double TextWidth(const std::string& text) const override { return sync().TextWidth(text); }
  double TextHeight(const std::string& text) const override { return sync().TextHeight(text); }
  double PenX() const override { return surface_.PenX(); }
  double PenY() const override { return surface_.PenY(); }
  void SetPen(double x, double y) override { surface_.SetPen(x, y); }
  int WidthPx() const override { return width(); }
  int HeightPx() const override { return height(); }
  void Refresh() override { update(); }
  void Repaint() override { repaint(); }

  // What has been drawn; it always has the area's size.
  const QImage& Image() const {
    sync().End();
    return image_;
  }

  // Event hooks, set by the window that owns the area.
  std::function<void(const MouseEvent&)> onMouseDown, onMouseMove, onMouseUp, onDblClick;
  std::function<void()> onClick;
  // Runs when the area itself needs its content drawn anew (first show,
  // resize); the window's repaint logic decides what to draw.
  std::function<void()> onPaint;

 protected:
  void changeEvent(QEvent*) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  // A hidden widget gets no resize events, so the image and the scale's
  // pixel size follow the widget's size lazily, before each use.
  PaintSurface& sync() const;
  MouseEvent toMouseEvent(const QMouseEvent* e, int button) const;

  mutable QImage image_;
  // Declared after the image, so its painter ends before the image goes.
  mutable PaintSurface surface_;
  bool doubleClicked_ = false;
};

}  // namespace tarvel
