/*
 * Gives the shared pen rules fixed text measurements, so recorded positions do not depend on
 * installed fonts, and filters the recorded list in drawing order.
 */
#include "platform/RecordingSurface.h"

namespace tarvel {

namespace {
constexpr double kCharWidthPx = 6;
constexpr double kCharHeightPx = 13;
}  // namespace

RecordingSurface::RecordingSurface(int widthPx, int heightPx) {
  // One user unit is one pixel until SetScale is called.
  scale_.Set(0, 0, widthPx, heightPx, widthPx, heightPx);
}

double RecordingSurface::TextAdvancePx(const std::string& text) const {
  // Counts bytes, so a multi-byte character is wider than one cell.
  return kCharWidthPx * static_cast<double>(text.size());
}

double RecordingSurface::TextHeightPx() const { return kCharHeightPx; }

std::vector<Primitive> RecordingSurface::Of(Primitive::Kind kind) const {
  std::vector<Primitive> out;
  for (const Primitive& p : ops)
    if (p.kind == kind) out.push_back(p);
  return out;
}

std::vector<Primitive> RecordingSurface::Of(Primitive::Kind kind, Rgb colour) const {
  std::vector<Primitive> out;
  for (const Primitive& p : ops)
    if (p.kind == kind && p.colour == colour) out.push_back(p);
  return out;
}

}  // namespace tarvel
