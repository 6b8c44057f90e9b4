#pragma once
// A drawing surface that paints on a Qt paint device (an image, a printer, a
// PDF writer) at the device's own resolution: pixels are the device's dots,
// and text is measured and drawn at the device's resolution.
//
// One painter stays open across the primitives of a drawing pass; End()
// closes it. What was drawn is on the device only after End(): call it
// before an image is shown, read, copied or replaced, and to send a
// printer's page. A step the device refuses (a printer that cannot start)
// draws nothing, and the pass goes on.
//
// Text is in the windows' design face, drawn without antialiasing so that it
// has the foreground colour only.
#include <QFont>
#include <QPainter>

#include "platform/PenSurface.h"

class QPaintDevice;

namespace tarvel {

class PaintSurface : public PenSurface {
 public:
  // The device is not owned; it must outlive the surface or be replaced.
  explicit PaintSurface(QPaintDevice* device = nullptr);
  ~PaintSurface() override;
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;

  // Ends the pass on the old device; the scale keeps its corners and takes
  // the new device's size in pixels. Call it also when the device changed
  // its size.
  void SetDevice(QPaintDevice* device);
  QPaintDevice* Device() const { return device_; }
  void End();
  bool Painting() const { return painter_.isActive(); }

  void SetFont(const QFont& font);
  const QFont& Font() const { return font_; }

  // Fills the whole device with the background colour; the pen stays.
  void Erase();

 protected:
  void Draw(const Primitive& p) override;
  double TextAdvancePx(const std::string& text) const override;
  double TextHeightPx() const override;

 private:
  bool begin();
  void useMode(QPainter::CompositionMode mode);
  void useLinePen(Rgb colour, int width);

  QPaintDevice* device_ = nullptr;
  QFont font_;
  QPainter painter_;
  // A device that would not start painting is not asked again until the
  // pass ends.
  bool refused_ = false;
  // What the open painter is set to, so that a primitive sets only what
  // differs from the one before.
  QPainter::CompositionMode modeSet_ = QPainter::CompositionMode_SourceOver;
  bool penSet_ = false, fontSet_ = false;
  Rgb penColour_{0, 0, 0};
  int penWidth_ = 0;
};

}  // namespace tarvel
