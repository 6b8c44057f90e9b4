/*
 * Tests the offsets window, a grid with one text box that serves as editor for the current cell.
 * Form_Load fills the grid from SharedState, keys typed in the editor go to both the cell and the
 * state, and closing the window unloads it. The grid has a heading row and then five sections with
 * one row per chine line.
 */
#include <gtest/gtest.h>

#include <QApplication>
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
  EXPECT_EQ(repaints, 0);  // filling the editor is no edit

  // The first key replaces the selected text. The result is 5 + 4/8 + 1/16 = 5.5625, and each of
  // the four keys repaints once.
  typeText(f.Text1, "5-4+");
  EXPECT_DOUBLE_EQ(s.OffsetX[1][2].Num(), 5.5625);
  EXPECT_EQ(cell(f, 6, 2), "5.5625");
  EXPECT_EQ(repaints, 4);

  // Enter goes down a row in the same column, Tab right and Backtab left. Moving refills the
  // editor but must not repaint, so the count stays 4.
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
  // Changed while unloaded, so the new value shows only if Form_Load reads the state afresh.
  s.OffsetX[0][2] = 3.0;
  f.Form_Load();
  EXPECT_EQ(cell(f, 2, 2), "3.");
}

}  // namespace
}  // namespace tarvel
