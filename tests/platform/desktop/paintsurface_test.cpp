/*
 * Checks that one drawing pass gives the same result however it is carried out: on a widget, on an
 * image, on a PDF page or on a printer. A PaintSurface keeps a painter open on its device between
 * drawing calls, and End closes it, after which the image or file can be read. The tests break
 * passes off, resize in the middle of them and change the resolution to see that pen, width, mode
 * and scale carry over.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/desktop/DrawingArea.h"
#include "platform/desktop/PaintSurface.h"

namespace tarvel {
namespace {

constexpr Rgb kRed{255, 0, 0};

// A little of everything the views draw, in a y-up scale of 0..100 by 0..50.
void drawScene(DrawingSurface& s, const std::function<void()>& between) {
  // `between` is called while the width is 2 and again while the mode is XOR, so a pass resumed
  // with default settings would give different pixels.
  s.SetScale(0, 50, 100, 0);
  s.Clear();
  s.SetForeColor(StandardColour(1));
  s.Line(5, 5, 95, 45);
  between();
  s.SetDrawWidth(2);
  s.LineTo(10, 40, StandardColour(12));
  between();
  s.SetDrawWidth(1);
  s.Circle(50, 25, 10, StandardColour(2));
  s.SetDrawMode(DrawMode::Xor);
  between();
  s.Box(20, 40, 80, 10, StandardColour(3));
  s.Dot(50, 25, StandardColour(3));
  between();
  s.SetDrawMode(DrawMode::Copy);
  s.Arc(50, 25, 15, 0, 2, StandardColour(5));
  s.SetPen(12, 30);
  s.Text("cb");
}

TEST(PaintSurface, APassInterruptedByReadsAndShowsPaintsTheSamePixels) {
  DrawingArea whole, interrupted;
  whole.resize(200, 100);
  interrupted.resize(200, 100);
  drawScene(whole, [] {});
  // Each pause reads the image and forces paints, which must neither lose the drawing state nor
  // leave a mark.
  drawScene(interrupted, [&] {
    (void)interrupted.Image();
    interrupted.repaint();
    (void)interrupted.grab();
  });
  EXPECT_EQ(whole.Image(), interrupted.Image());

  // The same scene on a plain image, with one painter for the whole pass.
  QImage image(200, 100, QImage::Format_RGB32);
  PaintSurface surface(&image);
  drawScene(surface, [&] { EXPECT_TRUE(surface.Painting()); });
  // The painter has to be closed before the image is compared.
  surface.End();
  EXPECT_FALSE(surface.Painting());
  EXPECT_EQ(image, whole.Image());
}

TEST(PaintSurface, ResizingTheAreaMidPassKeepsWhatWasDrawnAndTheState) {
  DrawingArea a;
  a.resize(100, 50);
  a.SetScale(0, 50, 100, 0);
  a.Clear();
  a.SetDrawWidth(3);
  a.SetDrawMode(DrawMode::Xor);
  // Red XOR white is cyan, so the first line does show until it is drawn again.
  a.Line(10, 40, 30, 40, kRed);
  a.resize(200, 100);
  EXPECT_EQ(a.DrawWidth(), 3);
  EXPECT_EQ(a.Mode(), DrawMode::Xor);
  // Matches the new size at one unit per pixel, so user y 90 is row 100 - 90 = 10, the row of the
  // first line (50 - 40). The second line covers the same pixels only if width and mode outlived
  // the resize.
  a.SetScale(0, 100, 200, 0);
  a.Line(10, 90, 30, 90, kRed);  // XOR over the first line: erased
  const QImage& img = a.Image();
  EXPECT_EQ(img.size(), QSize(200, 100));
  EXPECT_EQ(img.pixelColor(20, 10), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(150, 80), QColor(Qt::white));
}

TEST(PaintSurface, AnImageOfHigherResolutionMeasuresTextInItsOwnDots) {
  QImage screen(400, 200, QImage::Format_RGB32), fine(400, 200, QImage::Format_RGB32);
  // Four times the dots per metre makes type of the same point size about four times as many dots
  // high. Glyph sizes are rounded, hence the tolerances.
  fine.setDotsPerMeterX(fine.dotsPerMeterX() * 4);
  fine.setDotsPerMeterY(fine.dotsPerMeterY() * 4);
  PaintSurface a(&screen), b(&fine);
  for (PaintSurface* s : {&a, &b}) s->SetScale(0, 200, 400, 0);
  EXPECT_NEAR(b.TextHeight("Zoom") / a.TextHeight("Zoom"), 4, 0.6);
  EXPECT_NEAR(b.TextWidth("Zoom") / a.TextWidth("Zoom"), 4, 0.8);
  // Lines and dots keep to the dots of the device.
  b.Clear();
  // Still a single dot, at row 200 - 150 = 50, whatever the resolution.
  b.Dot(100, 150, kRed);
  b.End();
  EXPECT_EQ(fine.pixelColor(100, 50), QColor(255, 0, 0));
}

TEST(PaintSurface, APdfPageIsDrawnAtThePrintersResolutionAndWrittenAtTheEnd) {
  const QString path = QStringLiteral("sheet.pdf");
  QPdfWriter pdf(path);
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  pdf.setResolution(600);
  PaintSurface page(&pdf);
  EXPECT_EQ(page.WidthPx(), pdf.width());
  EXPECT_GT(page.WidthPx(), 8 * 600 - 600);  // a letter page less its margins
  // The sheet's scale: inches across, y up, one inch as wide as high.
  const double w = page.WidthPx() / 600.0, h = page.HeightPx() / 600.0;
  page.SetScale(0, h, w, 0);
  EXPECT_NEAR(page.Scale().FactorX(), 600, 1e-9);
  // Negative because y runs up the sheet while device rows run down.
  EXPECT_NEAR(page.Scale().FactorY(), -600, 1e-9);
  page.SetDrawWidth(4);
  page.Box(0.5, h - 0.5, w - 0.5, 0.5, StandardColour(0));
  page.SetPen(1, h - 1);
  page.Text("Sheet 1");
  // Six-point type at 600 dots per inch is about 60 dots high.
  QFont font = page.Font();
  font.setPointSize(6);
  page.SetFont(font);
  // The height comes back in inches, so times 600 it is dots. The type size alone is 6 / 72 * 600
  // = 50 dots; the tolerance leaves room for the font's line height.
  EXPECT_NEAR(page.TextHeight("Sheet") * 600, 6.0 / 72 * 600, 30);
  EXPECT_TRUE(page.Painting());
  page.End();
  // The writer and the surface are both still alive here, so it is End that must have completed
  // the file.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
  EXPECT_GT(file.size(), 200);
}

TEST(PaintSurface, EachEndOfAPrinterPassIsAPrintJobOfItsOwn) {
  for (const char* name : {"sheet1.pdf", "sheet2.pdf"}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLatin1(name));
    PaintSurface page(&printer);
    EXPECT_EQ(page.WidthPx(), printer.width());
    EXPECT_GT(page.WidthPx(), 2000);  // printer dots, not screen pixels
    page.SetScale(-4.8, 92.33, 100.8, -44.33);
    page.SetDrawWidth(4);
    page.Box(0, 48, 96, 0, StandardColour(0));
    page.End();
    // Read before the printer is destroyed, which shows that End alone finishes the job.
    EXPECT_GT(QFile(QString::fromLatin1(name)).size(), 200) << name;
  }
}

TEST(PaintSurface, WithoutADeviceNothingIsDrawnButThePenStillMoves) {
  PaintSurface none;
  none.SetScale(0, 10, 10, 0);
  none.Clear();
  none.Line(0, 0, 5, 5);
  none.Text("x");
  EXPECT_FALSE(none.Painting());
  // The line moved the pen to (5, 5), and text that measures 0 leaves it there.
  EXPECT_DOUBLE_EQ(none.PenX(), 5);
  EXPECT_EQ(none.TextWidth("x"), 0);
  // A null image has no pixels, so no painter can be opened on it.
  QImage empty;
  none.SetDevice(&empty);
  none.Dot(1, 1);
  EXPECT_FALSE(none.Painting());
}

}  // namespace
}  // namespace tarvel
