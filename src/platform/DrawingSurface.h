#pragma once
// A drawing area in user units. The scale is set from the top-left and
// bottom-right corners (the callers give the top the larger y, so y grows
// upward) and stays in force until set again. Dots, line ends and text move
// the pen position; text is drawn with its top-left corner at the pen.
#include <string>

namespace tarvel {

// The 16 standard colours, by index 0..15.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
Rgb StandardColour(int index);

enum class DrawMode { Copy, Xor };

// World to device and back for one drawing area.
class UserScale {
 public:
  void Set(double left, double top, double right, double bottom, int widthPx, int heightPx);
  void Resize(int widthPx, int heightPx);
  double ToDeviceX(double x) const;
  double ToDeviceY(double y) const;
  double ToUserX(double px) const;
  double ToUserY(double py) const;
  // Pixels per user unit along each axis (signed).
  double FactorX() const;
  double FactorY() const;
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Right() const { return right_; }
  double Bottom() const { return bottom_; }
  int WidthPx() const { return widthPx_; }
  int HeightPx() const { return heightPx_; }
  // An area of no size, or a scale of no extent, draws nothing.
  bool Usable() const;

 private:
  double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
  int widthPx_ = 0, heightPx_ = 0;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void SetScale(double left, double top, double right, double bottom) = 0;
  virtual const UserScale& Scale() const = 0;
  // Clears to the background colour; the pen goes to (0, 0).
  virtual void Clear() = 0;
  virtual void SetForeColor(Rgb colour) = 0;
  virtual Rgb ForeColor() const = 0;
  virtual void SetBackColor(Rgb colour) = 0;
  virtual Rgb BackColor() const = 0;
  virtual void SetDrawWidth(int pixels) = 0;
  virtual int DrawWidth() const = 0;
  virtual void SetDrawMode(DrawMode mode) = 0;
  virtual DrawMode Mode() const = 0;

  // A one-pixel dot (DrawWidth wide) in the foreground colour; the pen moves there.
  virtual void Dot(double x, double y) = 0;
  virtual void Dot(double x, double y, Rgb colour) = 0;
  // Moves the pen without drawing.
  virtual void MoveTo(double x, double y) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // A line from the pen position; the pen moves to the end.
  virtual void LineTo(double x, double y) = 0;
  virtual void LineTo(double x, double y, Rgb colour) = 0;
  // An unfilled rectangle with the two corners given.
  virtual void Box(double x1, double y1, double x2, double y2, Rgb colour) = 0;
  // A circle whose radius is measured along the horizontal axis; round on screen.
  virtual void Circle(double x, double y, double radius, Rgb colour) = 0;
  // Part of such a circle, from one angle to the other counter-clockwise
  // (radians from the +x direction, in user space); the pen moves to the centre.
  virtual void Arc(double x, double y, double radius, double startAngle, double endAngle, Rgb colour) = 0;
  // Text in the foreground colour with its top-left corner at the pen;
  // the pen moves to the end of the text on the same baseline row. Text is
  // drawn in Copy mode whatever the draw mode: the mode governs dots, lines,
  // boxes, circles and arcs.
  virtual void Text(const std::string& text) = 0;
  virtual double TextWidth(const std::string& text) const = 0;   // user units
  virtual double TextHeight(const std::string& text) const = 0;  // user units, positive
  virtual double PenX() const = 0;
  virtual double PenY() const = 0;
  virtual void SetPen(double x, double y) = 0;
  // Size of the area in pixels.
  virtual int WidthPx() const = 0;
  virtual int HeightPx() const = 0;
  // Asks the area to show what was drawn (a no-op off screen).
  virtual void Refresh() {}
  // Shows what was drawn at once, without processing events: for drawing
  // done inside a long step that does not yield, such as the panel previews.
  virtual void Repaint() { Refresh(); }
};

}  // namespace tarvel
