#pragma once
// A drawing surface that records what is drawn, in user units, for tests;
// each record also holds the pixels the shared rules give it on an area of
// the surface's size. Text is measured as if every character were 6 by 13
// pixels.
#include <string>
#include <vector>

#include "platform/PenSurface.h"

namespace tarvel {

class RecordingSurface : public PenSurface {
 public:
  explicit RecordingSurface(int widthPx = 673, int heightPx = 317);

  void Resize(int widthPx, int heightPx) { scale_.Resize(widthPx, heightPx); }

  std::vector<Primitive> ops;
  // Recorded primitives of one kind, optionally of one colour.
  std::vector<Primitive> Of(Primitive::Kind kind) const;
  std::vector<Primitive> Of(Primitive::Kind kind, Rgb colour) const;

 protected:
  void Draw(const Primitive& p) override { ops.push_back(p); }
  double TextAdvancePx(const std::string& text) const override;
  double TextHeightPx() const override;
};

}  // namespace tarvel
