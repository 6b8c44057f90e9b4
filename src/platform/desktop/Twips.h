#pragma once
// Window and control sizes are designed in twips, 1/1440 inch; these turn
// them into pixels at the screen's logical resolution.
#include <QRect>

namespace tarvel {

constexpr double kTwipsPerInch = 1440;

// Logical dots per inch of the primary screen (96 without a screen).
double ScreenDpiX();
double ScreenDpiY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);
// A rectangle given in twips as left, top, width and height.
QRect TwipRect(double left, double top, double width, double height);

}  // namespace tarvel
