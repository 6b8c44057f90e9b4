#include "mainwindow/WindowLayout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTableWidget>

#include <algorithm>

#include "platform/desktop/DrawingArea.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

template <class Control>
Control* named(Control* control, const QString& name, const TwipBox& at) {
  control->setObjectName(name);
  Place(control, at);
  return control;
}

// A grid's columns are designed with little room beyond their longest text:
// a cell keeps one pixel, not the style's focus margin, between its text
// and its edges.
class GridCellStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStringList qItems(const std::vector<std::string>& items) {
  QStringList out;
  for (const std::string& item : items) out << q(item);
  return out;
}

}  // namespace

void Place(QWidget* w, const TwipBox& at) {
  w->setGeometry(TwipRect(at.left, at.top, at.width, at.height));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const TwipBox& at) {
  return named(new QLabel(text, parent), name, at);
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const std::string& text, const TwipBox& at) {
  return named(new QLineEdit(q(text), parent), name, at);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, const TwipBox& at) {
  auto* button = new QPushButton(text, parent);
  // Enter is each window's own business (the pattern dialog saves from its
  // name box only), never a press of a default button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return named(button, name, at);
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, const TwipBox& at) {
  return named(new QCheckBox(text, parent), name, at);
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& text, const TwipBox& at) {
  return named(new QRadioButton(text, parent), name, at);
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& title, const TwipBox& at) {
  return named(new QGroupBox(title, parent), name, at);
}

DrawingArea* MakeDrawingArea(QWidget* parent, const QString& name, const TwipBox& at) {
  return named(new DrawingArea(parent), name, at);
}

QFrame* MakeVerticalLine(QWidget* parent, const QString& name, const TwipBox& at) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return named(line, name, at);
}

QScrollBar* MakeSpinner(QWidget* parent, const QString& name, int top, int bottom, int value, const TwipBox& at) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  bar->setRange(-top, -bottom);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(-value);
  return named(bar, name, at);
}

void ShowText(QLineEdit* box, const std::string& text, Caret caret) {
  const QString shown = q(text);
  if (box->text() == shown) return;
  QSignalBlocker block(box);
  const int at = box->cursorPosition();
  box->setText(shown);
  if (caret == Caret::Kept) box->setCursorPosition(std::min(at, static_cast<int>(shown.size())));
}

void ShowText(QLabel* label, const std::string& text) {
  if (label->text() != q(text)) label->setText(q(text));
}

void ShowText(QAbstractButton* button, const std::string& text) {
  if (button->text() != q(text)) button->setText(q(text));
}

void ShowChecked(QAbstractButton* button, bool on) {
  if (button->isChecked() == on) return;
  QSignalBlocker block(button);
  button->setChecked(on);
}

void ShowChecked(QAction* action, bool on) {
  if (action->isChecked() == on) return;
  QSignalBlocker block(action);
  action->setChecked(on);
}

void ShowValue(QScrollBar* bar, int value) {
  if (bar->value() == value) return;
  QSignalBlocker block(bar);
  bar->setValue(value);
}

void ShowRange(QScrollBar* bar, int minimum, int maximum) {
  if (bar->minimum() == minimum && bar->maximum() == maximum) return;
  QSignalBlocker block(bar);
  bar->setRange(minimum, maximum);
}

void ShowItems(QListWidget* list, const std::vector<std::string>& items) {
  const QStringList wanted = qItems(items);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  if (shown == wanted) return;
  QSignalBlocker block(list);
  list->clear();
  list->addItems(wanted);
}

void ShowItems(QComboBox* box, const std::vector<std::string>& items) {
  const QStringList wanted = qItems(items);
  QStringList shown;
  for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
  if (shown == wanted) return;
  QSignalBlocker block(box);
  box->clear();
  box->addItems(wanted);
}

QTableWidget* MakeGrid(QWidget* parent, const QString& name, int columns, const TwipBox& at) {
  auto* grid = new QTableWidget(parent);
  grid->setColumnCount(columns);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* style = new GridCellStyle(QStyleFactory::create(grid->style()->name()));
  style->setParent(grid);
  grid->setStyle(style);
  return named(grid, name, at);
}

void ShowCell(QTableWidget* grid, int row, int column, const std::string& text) {
  QSignalBlocker block(grid);
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) grid->setItem(row, column, new QTableWidgetItem(q(text)));
  else if (item->text() != q(text)) item->setText(q(text));
}

}  // namespace tarvel
