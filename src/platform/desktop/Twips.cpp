/*
 * Converts between twips and pixels with the primary screen's logical resolution, looked up anew
 * at each call and separately for each axis. Pixels are rounded to whole numbers, so a round trip
 * may not give back the same twips.
 */
#include "platform/desktop/Twips.h"

#include <QScreen>

#include <cmath>

#include "platform/desktop/Screen.h"

namespace tarvel {

namespace {
constexpr double kFallbackDpi = 96;

QScreen* screen() { return ScreenOf(nullptr); }

// At 96 dpi a pixel is 15 twips: 1000 twips give 66.67, rounded to 67.
int toPixels(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch)); }
}  // namespace

double ScreenDpiX() {
  QScreen* s = screen();
  double dpi = s ? s->logicalDotsPerInchX() : 0;
  return dpi > 0 ? dpi : kFallbackDpi;
}

double ScreenDpiY() {
  QScreen* s = screen();
  double dpi = s ? s->logicalDotsPerInchY() : 0;
  return dpi > 0 ? dpi : kFallbackDpi;
}

int TwipsToPixelsX(double twips) { return toPixels(twips, ScreenDpiX()); }
int TwipsToPixelsY(double twips) { return toPixels(twips, ScreenDpiY()); }
double PixelsToTwipsX(int pixels) { return pixels * kTwipsPerInch / ScreenDpiX(); }
double PixelsToTwipsY(int pixels) { return pixels * kTwipsPerInch / ScreenDpiY(); }

QRect TwipRect(double left, double top, double width, double height) {
  return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

}  // namespace tarvel
