#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include "mainwindow/Form5.h"
#include "model/SharedState.h"

namespace tarvel {
namespace {

void typeKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

void typeText(QWidget* w, const QString& text) {
  for (QChar ch : text) typeKey(w, 0, QString(ch));
}

QString cell(const Form5& f, int row, int col) { return f.Grid1->item(row, col)->text(); }

// A cell as the grid paints it.
QImage cellImage(const Form5& f, int row, int col) {
  const QRect r = f.Grid1->visualRect(f.Grid1->model()->index(row, col));
  return f.Grid1->viewport()->grab(r).toImage();
}

TEST(Form5Test, BuildsTheGridWithoutFixedRowsOrColumns) {
  SharedState s;
  Form5 f(s);
  f.Form_Load();
  EXPECT_EQ(f.windowTitle(), "Offsets");
  // Five sections of four chine lines plus the heading give 21 rows. Chine c of section n, counted
  // from 0, is in row 1 + 4n + (c - 1), so section 4 starts at row 17.
  EXPECT_EQ(f.Grid1->rowCount(), 21);
  EXPECT_EQ(f.Grid1->columnCount(), 5);
  EXPECT_FALSE(f.Grid1->horizontalHeader()->isVisible());
  EXPECT_EQ(cell(f, 0, 0), "Section");
  EXPECT_EQ(cell(f, 17, 0), "BH 4 transom");
  EXPECT_EQ(cell(f, 4, 1), "4 sheer");
  EXPECT_EQ(cell(f, 4, 3), "38.");
  EXPECT_FALSE(f.Text1->isVisible());
  EXPECT_EQ(f.Grid1->currentRow(), 1);
  EXPECT_EQ(f.Grid1->currentColumn(), 2);
}

// The longest label of the grid, painted at its column's designed width,
// shows what a column with room to spare shows: not cut short, not clipped.
TEST(Form5Test, TheTransomLabelShowsWholeAtItsDesignedColumnWidth) {
  SharedState s;
  Form5 f(s);
  f.Form_Load();
  f.show();
  ASSERT_EQ(cell(f, 17, 0), "BH 4 transom");
  const QString face = QFontInfo(f.Grid1->font()).family();
  const QImage designed = cellImage(f, 17, 0);
  ASSERT_GT(designed.width(), 0);

  f.Grid1->setColumnWidth(0, 4 * f.Grid1->columnWidth(0));
  f.Grid1->resize(f.Grid1->width() + 3 * f.Grid1->columnWidth(0), f.Grid1->height());
  const QImage roomy = cellImage(f, 17, 0);
  // Both without the grid lines on the right and bottom edges.
  const int w = designed.width() - 1, h = designed.height() - 1;
  EXPECT_TRUE(designed.copy(0, 0, w, h) == roomy.copy(0, 0, w, h)) << face.toStdString();
  const QRgb blank = roomy.pixel(roomy.width() - 2, h / 2);
  int inkBeyond = 0;
  for (int y = 0; y < h; ++y)
    for (int x = w; x < roomy.width() - 1; ++x) inkBeyond += roomy.pixel(x, y) != blank;
  EXPECT_EQ(inkBeyond, 0) << face.toStdString();
}

TEST(Form5Test, ClickTypeEnterAndTab) {
  SharedState s;
  int repaints = 0;
  s.Hooks.MainWindow = [&] { ++repaints; };
  Form5 f(s);
  f.Form_Load();
  f.show();
  emit f.Grid1->cellClicked(6, 2);  // BH 1, chine 2, X
  EXPECT_TRUE(f.Text1->isVisible());
  EXPECT_EQ(f.Text1->text(), "10.25");
  EXPECT_EQ(f.Text1->selectedText(), "10.25");
  EXPECT_EQ(f.Text1->cursorPosition(), 0);  // shown from its start
  EXPECT_EQ(QFontInfo(f.Text1->font()).family(), QFontInfo(f.Grid1->font()).family());
  EXPECT_TRUE(f.Text1->font().bold());
  EXPECT_EQ(repaints, 0);  // filling the editor is no edit

  typeText(f.Text1, "5-4+");
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 5.5625);
  EXPECT_EQ(cell(f, 6, 2), "5.5625");
  EXPECT_EQ(f.Text1->text(), "5-4+");  // the editor keeps what was typed
  EXPECT_EQ(repaints, 4);

  typeKey(f.Text1, Qt::Key_Return, "\r");
  EXPECT_EQ(f.Grid1->currentRow(), 7);
  EXPECT_EQ(f.Text1->text(), "20.");  // BH 1, chine 3
  typeKey(f.Text1, Qt::Key_Tab);
  EXPECT_EQ(f.Grid1->currentColumn(), 3);
  typeKey(f.Text1, Qt::Key_Backtab, {}, Qt::ShiftModifier);
  typeKey(f.Text1, Qt::Key_Backtab, {}, Qt::ShiftModifier);
  EXPECT_EQ(f.Grid1->currentColumn(), 1);
  EXPECT_EQ(f.Grid1->currentRow(), 7);
  EXPECT_EQ(repaints, 4);
}

TEST(Form5Test, ManyChineLinesStayWithinTheScreenAndScroll) {
  SharedState s;
  s.ChineCount = 30;
  Form5 f(s);
  f.Form_Load();
  EXPECT_EQ(f.Grid1->rowCount(), 151);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(f.height(), screen.height());
  EXPECT_GT(f.Grid1->verticalScrollBar()->maximum(), 0);
  // With few chine lines the whole grid shows.
  s.ChineCount = 2;
  // Loading again on the same form must rebuild the grid: 5 * 2 + 1 = 11 rows.
  f.Form_Load();
  EXPECT_EQ(f.Grid1->rowCount(), 11);
  EXPECT_GE(f.height(), f.Grid1->rowHeight(0) * 11);
}

TEST(Form5Test, UnloadDiscardsTheGrid) {
  SharedState s;
  Form5 f(s);
  f.Form_Load();
  f.show();
  // Escape is no way out: a hidden but loaded window would show a stale grid.
  emit f.Grid1->cellClicked(2, 2);
  typeKey(f.Text1, Qt::Key_Escape);
  typeKey(&f, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.Loaded());
  f.close();
  EXPECT_FALSE(f.Loaded());
  EXPECT_FALSE(f.isVisible());
  s.OffsetX[0][2] = 3.0;
  f.Form_Load();
  EXPECT_EQ(cell(f, 2, 2), "3.");
  f.show();
  EXPECT_FALSE(f.Text1->isVisible());  // hidden until the first click again
}

}  // namespace
}  // namespace tarvel
