#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "development/PanelDevelopment.h"
#include "development/StripFile.h"
#include "mainwindow/Form1.h"
#include "model/ChinePoints.h"
#include "platform/desktop/StatusBarWidget.h"

namespace tarvel {
namespace {

// The development previews each panel in the main view and leaves the last
// one there; the state borrows the view only while the window lives.
TEST(PanelPreviewTest, DevelopmentDrawsIntoTheMainViewOfTheWindow) {
  SharedState s;
  {
    Form1 form(s, std::make_shared<ScriptedDialogs>());
    form.Form_Load();
    ASSERT_EQ(s.MainDrawingArea(), static_cast<DrawingSurface*>(form.Picture2));
    const SharedState trial = s;  // a trial copy previews nothing in the window
    EXPECT_EQ(trial.MainDrawingArea(), nullptr);
    s.ChineCount = 2;
    RunModelRepaint(s);
    ASSERT_TRUE(WriteStripFile("chine1.tri", ChineLine(s, 1), ChineLine(s, 2)));
    ExpandPanels(s);
    EXPECT_EQ(form.StatusBar1->Text(1), "Done...");
    const QImage& image = form.Picture2->Image();
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) green += image.pixelColor(x, y) == QColor(0, 128, 0);
    EXPECT_GT(green, 100);
  }
  EXPECT_EQ(s.MainDrawingArea(), nullptr);
}

}  // namespace
}  // namespace tarvel
