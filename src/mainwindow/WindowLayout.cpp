#include "mainwindow/WindowLayout.h"

#include <QAction>
#include <QButtonGroup>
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
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTableWidget>

#include <algorithm>
#include <utility>

#include "platform/QtText.h"
#include "platform/desktop/DrawingArea.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

// Returns the pointer with its own type, so a Make function can create, name, place and return a
// control in one expression.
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

// The box whose edit handler is running, and so whose rewrite is a rewrite
// of what the user types.
const QLineEdit* typedInto = nullptr;

}  // namespace

int FrameContentOffset(const QGroupBox& frame) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.textAlignment = frame.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  // The design's rows begin a title's height below the frame's top; Qt's
  // contents begin lower, at the frame's line.
  return std::max(0, frame.contentsRect().top() - title.height());
}

void Place(QWidget* w, const TwipBox& at) {
  QRect box = TwipRect(at.left, at.top, at.width, at.height);
  if (const auto* frame = qobject_cast<const QGroupBox*>(w->parentWidget())) box.translate(0, FrameContentOffset(*frame));
  w->setGeometry(box);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const TwipBox& at) {
  return named(new QLabel(text, parent), name, at);
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const std::string& text, const TwipBox& at) {
  auto* box = new QLineEdit(q(text), parent);
  box->setCursorPosition(0);
  return named(box, name, at);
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

QListWidget* MakeList(QWidget* parent, const QString& name, const TwipBox& at) {
  auto* list = new QListWidget(parent);
  list->setSortingEnabled(false);
  return named(list, name, at);
}

QComboBox* MakeComboList(QWidget* parent, const QString& name, const std::string& text, const TwipBox& at) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setEditText(q(text));
  return named(box, name, at);
}

QFrame* MakeVerticalLine(QWidget* parent, const QString& name, const TwipBox& at) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return named(line, name, at);
}

QFrame* MakeOutline(QWidget* parent, const QString& name, Rgb colour, int width, const TwipBox& at) {
  auto* outline = new QFrame(parent);
  outline->setFrameStyle(QFrame::Box | QFrame::Plain);
  outline->setLineWidth(width);
  QPalette palette = outline->palette();
  palette.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
  outline->setPalette(palette);
  return named(outline, name, at);
}

QScrollBar* MakeSpinner(QWidget* parent, const QString& name, int top, int bottom, int value, const TwipBox& at) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  // With top 30 and bottom 2 the range is -30 to -2, and 5 is held as -5; the up arrow subtracts
  // 1, giving -6, which reads as 6. The value top must not be below bottom, or the range would be
  // reversed.
  bar->setRange(-top, -bottom);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(-value);
  return named(bar, name, at);
}

QScrollBar* MakeSlider(QWidget* parent, const QString& name, int minimum, int maximum, int arrowStep, int pageStep,
                       int value, const TwipBox& at) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setRange(minimum, maximum);
  bar->setSingleStep(arrowStep);
  bar->setPageStep(pageStep);
  bar->setValue(value);
  return named(bar, name, at);
}

void OnTextEdited(QLineEdit* box, QObject* context, std::function<void(const QString& text)> handler) {
  QObject::connect(box, &QLineEdit::textEdited, context, [box, handler = std::move(handler)](const QString& text) {
    struct Typing {
      const QLineEdit* outer;
      ~Typing() { typedInto = outer; }
    } typing{std::exchange(typedInto, box)};
    handler(text);
  });
}

void ShowText(QLineEdit* box, const std::string& text, std::string_view fixedTail) {
  const QString shown = q(text);
  if (box->text() == shown) return;
  QSignalBlocker block(box);
  if (box != typedInto) {
    box->setText(shown);
    box->setCursorPosition(0);
    return;
  }
  int caret = std::min(box->cursorPosition(), static_cast<int>(shown.size()));
  const QString tail = q(std::string(fixedTail));
  if (!tail.isEmpty() && shown.endsWith(tail)) caret = std::min(caret, static_cast<int>(shown.size() - tail.size()));
  box->setText(shown);
  box->setCursorPosition(caret);
}

// No signals are blocked here or for button texts, since neither class emits one when its text
// changes.
void ShowText(QLabel* label, const std::string& text) {
  if (label->text() != q(text)) label->setText(q(text));
}

void ShowText(QAbstractButton* button, const std::string& text) {
  if (button->text() != q(text)) button->setText(q(text));
}

void ShowTitle(QWidget* window, const std::string& title) {
  if (window->windowTitle() != q(title)) window->setWindowTitle(q(title));
}

// Qt ignores clearing the checked radio button of an exclusive group, so a group is changed by
// checking the newly chosen option.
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

void ShowCheckState(QCheckBox* box, int value) {
  const Qt::CheckState state = value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
  if (box->checkState() == state) return;
  QSignalBlocker block(box);
  box->setCheckState(state);
}

void ShowOptions(QButtonGroup* group, const std::vector<bool>& on) {
  const QList<QAbstractButton*> buttons = group->buttons();
  bool same = true;
  for (int i = 0; i < buttons.size() && i < static_cast<int>(on.size()); ++i) same = same && buttons[i]->isChecked() == on[i];
  if (same) return;
  const bool exclusive = group->exclusive();
  group->setExclusive(false);
  for (int i = 0; i < buttons.size() && i < static_cast<int>(on.size()); ++i) ShowChecked(buttons[i], on[i]);
  group->setExclusive(exclusive);
}

void ShowEnabled(QAction* action, bool on) {
  if (action->isEnabled() != on) action->setEnabled(on);
}

void ShowVisible(QWidget* w, bool on) {
  if (w->isHidden() == on) w->setVisible(on);
}

void ShowBorder(QFrame* frame, bool on) {
  const int style = on ? (QFrame::Box | QFrame::Plain) : int(QFrame::NoFrame);
  if (frame->frameStyle() != style) frame->setFrameStyle(style);
}

// The bar clamps the value to its current range, so when both change ShowRange has to come first.
void ShowValue(QScrollBar* bar, int value) {
  if (bar->value() == value) return;
  QSignalBlocker block(bar);
  bar->setValue(value);
}

void ShowRange(QScrollBar* bar, int minimum, int maximum) {
  if (bar->minimum() == minimum && bar->maximum() == maximum) return;
  // A narrower range can move the value too, and the block keeps that change from reaching a
  // handler as well.
  QSignalBlocker block(bar);
  bar->setRange(minimum, maximum);
}

void ShowItems(QListWidget* list, const std::vector<std::string>& items) {
  const QStringList wanted = qItems(items);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  if (shown == wanted) return;
  // Blocks the widget but not its model, so the view still follows the new rows. Rebuilding drops
  // the current row, which the caller has to select again.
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

void ShowEditText(QComboBox* box, const std::string& text) {
  if (box->currentText() == q(text)) return;
  QSignalBlocker block(box);
  box->setEditText(q(text));
}

void PlaceBetween(QLabel* label, const QWidget* left, const QWidget* right) {
  const int from = left->geometry().right() + 1;
  label->setGeometry(from, label->y(), std::max(0, right->x() - from), label->height());
  label->setAlignment(Qt::AlignHCenter | (label->alignment() & Qt::AlignVertical_Mask));
}

}  // namespace tarvel
