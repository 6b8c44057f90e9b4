#pragma once
// How the windows are built and kept in step with the state.
//
// Building: every control is made by one of the Make functions below, named
// after its window member and placed at a rectangle in twips relative to its
// parent; a window makes its controls in tab order.
//
// Showing: a window's SyncFromState shows the state's values through the
// Show functions, which change a control only where it differs and with the
// control's signals blocked, so that showing a value never runs a handler.
// Text boxes report through textEdited, so a handler runs for what the user
// types and not for what the program writes.
#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QWidget;

namespace tarvel {

class DrawingArea;

// A control's place in twips: left, top, width, height.
struct TwipBox {
  double left, top, width, height;
};

void Place(QWidget* w, const TwipBox& at);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const std::string& text, const TwipBox& at);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& title, const TwipBox& at);
DrawingArea* MakeDrawingArea(QWidget* parent, const QString& name, const TwipBox& at);
// A sunken vertical rule centred in `at`.
QFrame* MakeVerticalLine(QWidget* parent, const QString& name, const TwipBox& at);
// A vertical bar whose up arrow raises the value: it holds the negated
// value, so `top` is the value at its top end.
QScrollBar* MakeSpinner(QWidget* parent, const QString& name, int top, int bottom, int value, const TwipBox& at);

// Where a rewritten text box leaves its caret: at the end (as a new text
// does), or where it stood, within the new text.
enum class Caret { ToEnd, Kept };

void ShowText(QLineEdit* box, const std::string& text, Caret caret = Caret::ToEnd);
void ShowText(QLabel* label, const std::string& text);
void ShowText(QAbstractButton* button, const std::string& text);
void ShowChecked(QAbstractButton* button, bool on);
void ShowChecked(QAction* action, bool on);
void ShowValue(QScrollBar* bar, int value);
void ShowRange(QScrollBar* bar, int minimum, int maximum);
void ShowItems(QListWidget* list, const std::vector<std::string>& items);
void ShowItems(QComboBox* box, const std::vector<std::string>& items);

// A cell grid without fixed rows or columns: no headers, one cell selected
// at a time, and no editor of its own (its window places one over a cell).
// A cell keeps one pixel between its text and its edges.
QTableWidget* MakeGrid(QWidget* parent, const QString& name, int columns, const TwipBox& at);
// A grid's cell text; a cell the grid does not hold yet is made.
void ShowCell(QTableWidget* grid, int row, int column, const std::string& text);

}  // namespace tarvel
