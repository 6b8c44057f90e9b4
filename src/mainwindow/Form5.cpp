/*
 * Shows the offsets as a table and edits one cell at a time through a single line edit laid over
 * it. The member grid_ holds the cell texts and the current row and column, and the table and the
 * editor are filled from it. A click, Enter or Tab first sets the position in grid_ and then goes
 * through Grid1_Click, which moves the editor there. Typing goes through Text1_Change into the
 * state and back into the table. Form_Load has to run first: while loaded_ is false the edit
 * handlers return at once.
 */
#include "mainwindow/Form5.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

#include "platform/desktop/Screen.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

Form5::Form5(SharedState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s(state) {
  setWindowTitle("Offsets");
  setModal(false);
  QFont face = font();
  face.setPointSizeF(8.25);
  face.setBold(true);
  setFont(face);

  Grid1 = new QTableWidget(this);
  Grid1->setColumnCount(OffsetsGrid::kColumns);
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->hide();
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid1->setFont(face);
  Grid1->verticalHeader()->setMinimumSectionSize(1);
  Grid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(face).height() + 6);
  Grid1->move(0, 0);

  // As a child of the viewport the editor shares its coordinates with visualRect, so placeEditor
  // can use a cell's rectangle unchanged.
  Text1 = new QLineEdit(Grid1->viewport());
  Text1->setFrame(false);
  Text1->hide();
  Text1->installEventFilter(this);

  connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
    grid_.row = row;
    grid_.col = column;
    Grid1_Click();
  });
  // Qt sends textEdited for typing but not for setText, so filling the editor in Grid1_Click
  // stores nothing.
  connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
  // The editor sits in the grid's viewport; it follows its cell when the grid scrolls.
  connect(Grid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (Text1->isVisible()) placeEditor();
  });
}

void Form5::Form_Load() {
  grid_ = BuildOffsetsGrid(s);
  Text1->hide();
  Text1->raise();
  Grid1->clearContents();
  Grid1->setRowCount(grid_.Rows());
  const auto widths = OffsetsColumnWidths();
  int gridWidth = 0;
  for (int col = 0; col < OffsetsGrid::kColumns; ++col) {
    Grid1->setColumnWidth(col, TwipsToPixelsX(widths[col]));
    // Adds the width the column really got, which the header's minimum section size can make
    // larger than the one asked for.
    gridWidth += Grid1->columnWidth(col);
  }
  for (int row = 0; row < grid_.Rows(); ++row)
    for (int col = 0; col < OffsetsGrid::kColumns; ++col)
      Grid1->setItem(row, col, new QTableWidgetItem(QString::fromStdString(grid_.cells[row][col])));
  showCurrentCell();

  const int frame = 2 * Grid1->frameWidth();
  int width = gridWidth + frame;
  int height = Grid1->rowHeight(0) * grid_.Rows() + frame;
  // A tall grid is kept within the screen and scrolls.
  const QScreen* screen = ScreenOf(this);
  if (screen) {
    // Before the window is first shown its frame may not be known and the difference is 0, so at
    // least 40 pixels are set aside. With 1040 pixels available and a 31 pixel title, room is
    // 1000.
    const int titleAndFrame = frameGeometry().height() - geometry().height();
    const int room = screen->availableGeometry().height() - std::max(titleAndFrame, 40);
    if (height > room) {
      height = std::max(room, Grid1->rowHeight(0) * 3 + frame);
      // The scroll bar takes its width out of the viewport; without this the last column would be
      // partly covered.
      width += Grid1->verticalScrollBar()->sizeHint().width();
    }
  }
  Grid1->resize(width, height);
  setFixedSize(width, height);
  loaded_ = true;
}

void Form5::Unload() {
  // Cleared before grid_ is emptied, so a handler that still runs returns before it indexes a cell
  // that is gone.
  loaded_ = false;
  grid_ = OffsetsGrid();
  Grid1->clearContents();
  Grid1->setRowCount(0);
  Text1->hide();
  hide();
}

void Form5::closeEvent(QCloseEvent* e) {
  Unload();
  e->accept();
}

void Form5::showCurrentCell() {
  Grid1->setCurrentCell(grid_.row, grid_.col);
  if (QTableWidgetItem* item = Grid1->item(grid_.row, grid_.col)) Grid1->scrollToItem(item);
}

void Form5::placeEditor() {
  const QRect cell = Grid1->visualRect(Grid1->model()->index(grid_.row, grid_.col));
  Text1->setGeometry(cell.left(), cell.top(), std::max(cell.width() - TwipsToPixelsX(20), 1), cell.height());
}

void Form5::Grid1_Click() {
  if (!loaded_) return;
  // Scrolling comes before placeEditor, because the cell's rectangle depends on the scroll
  // position.
  showCurrentCell();
  Text1->show();
  placeEditor();
  Text1->setFont(Grid1->font());
  Text1->setText(QString::fromStdString(grid_.cells[grid_.row][grid_.col]));
  Text1->raise();
  Text1->setFocus();
  Text1->setSelection(0, static_cast<int>(Text1->text().size()));
}

void Form5::Text1_Change() {
  if (!loaded_) return;
  StoreCellEntry(s, grid_, Text1->text().toStdString());
  // The table shows the text grid_ holds after the store, not a copy of the editor's.
  if (QTableWidgetItem* item = Grid1->item(grid_.row, grid_.col))
    item->setText(QString::fromStdString(grid_.cells[grid_.row][grid_.col]));
}

void Form5::Text1_KeyPress(int key) {
  // On the last row Enter does nothing, so the position never passes the end of the grid.
  if (key != 13 || !loaded_ || grid_.row >= grid_.Rows() - 1) return;
  MoveDown(grid_);
  Grid1_Click();
}

void Form5::Text1_LostFocus(bool shift) {
  if (!loaded_ || (QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  MoveTab(grid_, shift);
  Grid1_Click();
}

bool Form5::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Text1 && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      Text1_LostFocus(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
      // Tab is swallowed even when Text1_LostFocus declines to move; passed on, it would take the
      // focus out of the editor.
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace tarvel
