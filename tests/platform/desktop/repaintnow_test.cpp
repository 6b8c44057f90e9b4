#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>

#include "platform/desktop/DrawingArea.h"
#include "platform/desktop/StatusBarWidget.h"

namespace tarvel {
namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A long step that does not yield shows its progress at once: the paint
// happens inside the call, with no event processed.
TEST(RepaintNowTest, StatusTextIsPaintedInsideTheCall) {
  StatusBarWidget bar;
  bar.resize(600, 24);
  bar.show();
  QApplication::processEvents();  // the window is on screen before the step
  PaintCounter counter;
  bar.Panel(1)->installEventFilter(&counter);
  bar.SetText(1, "Expanding...chine1.triangulation");
  EXPECT_EQ(counter.paints, 0);
  bar.Repaint();
  EXPECT_GE(counter.paints, 1);
}

TEST(RepaintNowTest, DrawingAreaIsPaintedInsideTheCall) {
  DrawingArea area;
  area.resize(200, 100);
  area.show();
  QApplication::processEvents();
  PaintCounter counter;
  area.installEventFilter(&counter);
  area.Line(0, 0, 1, 1, Rgb{0, 128, 0});
  area.Refresh();
  EXPECT_EQ(counter.paints, 0);
  area.Repaint();
  EXPECT_GE(counter.paints, 1);
}

}  // namespace
}  // namespace tarvel
