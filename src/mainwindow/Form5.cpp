#include "mainwindow/Form5.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

#include "mainwindow/WindowLayout.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {
// The grid's designed width, which is also the window's inner width.
constexpr int kGridWidth = 4575;
}  // namespace

Form5::Form5(SharedState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s(state) {
  setWindowTitle("Offsets");
  setModal(false);
  setFont(DesignFont(true));
  buildControls();
  connectHandlers();
}

void Form5::buildControls() {
  // Form_Load sizes the grid to its rows.
  Grid1 = MakeGrid(this, "Grid1", OffsetsGrid::kColumns, {0, 0, kGridWidth, 0});
  Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid keeps pixel sizes: a row is as tall as the face's line and a
  // margin, and the editor takes its cell's place in pixels as it scrolls.
  Grid1->verticalHeader()->setMinimumSectionSize(1);
  Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 6);

  Text1 = MakeTextBox(Grid1->viewport(), "Text1", "", {0, 0, 0, 0});
  Text1->setFrame(false);
  Text1->hide();
}

void Form5::connectHandlers() {
  connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
    grid_.row = row;
    grid_.col = column;
    Grid1_Click();
  });
  OnTextEdited(Text1, this, [this](const QString&) { Text1_Change(); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
  Text1->installEventFilter(this);
  connect(Grid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (Text1->isVisible()) placeEditor();
  });
}

void Form5::SyncFromState() {
  if (Grid1->rowCount() != grid_.Rows()) Grid1->setRowCount(grid_.Rows());
  for (int row = 0; row < grid_.Rows(); ++row)
    for (int col = 0; col < OffsetsGrid::kColumns; ++col) ShowCell(Grid1, row, col, grid_.cells[row][col]);
  if (grid_.Rows() > 0 && (Grid1->currentRow() != grid_.row || Grid1->currentColumn() != grid_.col)) {
    QSignalBlocker block(Grid1);
    Grid1->setCurrentCell(grid_.row, grid_.col);
    Grid1->scrollToItem(Grid1->item(grid_.row, grid_.col));
  }
  if (grid_.editorShown) {
    ShowText(Text1, grid_.editor);
    placeEditor();
  }
  ShowVisible(Text1, grid_.editorShown);
}

void Form5::Form_Load() {
  grid_ = BuildOffsetsGrid(s);
  Text1->raise();
  const auto widths = OffsetsColumnWidths(kGridWidth);
  int gridWidth = 0;
  for (int col = 0; col < OffsetsGrid::kColumns; ++col) {
    Grid1->setColumnWidth(col, TwipsToPixelsX(widths[col]));
    gridWidth += Grid1->columnWidth(col);
  }
  SyncFromState();

  const int frame = 2 * Grid1->frameWidth();
  int width = gridWidth + frame;
  int height = Grid1->rowHeight(0) * grid_.Rows() + frame;
  // A tall grid is kept within the screen and scrolls.
  const QScreen* screen = ScreenOf(this);
  if (screen) {
    const int titleAndFrame = frameGeometry().height() - geometry().height();
    const int room = screen->availableGeometry().height() - std::max(titleAndFrame, 40);
    if (height > room) {
      height = std::max(room, Grid1->rowHeight(0) * 3 + frame);
      width += Grid1->verticalScrollBar()->sizeHint().width();
    }
  }
  Grid1->resize(width, height);
  setFixedSize(width, height);
  loaded_ = true;
}

void Form5::Unload() {
  loaded_ = false;
  grid_ = OffsetsGrid();
  SyncFromState();
  hide();
}

void Form5::closeEvent(QCloseEvent* e) {
  Unload();
  e->accept();
}

void Form5::placeEditor() {
  const QRect cell = Grid1->visualRect(Grid1->model()->index(grid_.row, grid_.col));
  Text1->setGeometry(cell.left(), cell.top(), std::max(cell.width() - TwipsToPixelsX(20), 1), cell.height());
}

void Form5::Grid1_Click() {
  if (!loaded_) return;
  PlaceEditor(grid_);
  SyncFromState();
  Text1->raise();
  Text1->setFocus();
  // The whole text is selected, so that typing replaces it, and shown from
  // its start.
  const int length = static_cast<int>(Text1->text().size());
  Text1->setSelection(length, -length);
}

void Form5::Text1_Change() {
  if (!loaded_) return;
  grid_.editor = Text1->text().toStdString();
  StoreCellEntry(s, grid_, grid_.editor);
  SyncFromState();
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
