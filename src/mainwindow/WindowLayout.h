#pragma once
// How the windows are built and kept in step with the state.
//
// Building: every control is made by one of the Make functions below, named
// after its window member and placed at a rectangle in twips relative to its
// parent; a window makes its controls in tab order, then hangs its handlers
// on them in its connectHandlers().
//
// Showing: a window's SyncFromState shows the state's values through the
// Show functions, which change a control only where it differs and with the
// control's signals blocked, so that showing a value never runs a handler.
// Text boxes report through OnTextEdited, so a handler runs for what the
// user types and not for what the program writes.
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DrawingSurface.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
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

// Inside a frame made by MakeFrame the box is moved down by the frame's
// content offset: the design measures from the frame's top edge, with the
// frame's line through its title, while Qt draws the line under the title
// and puts the frame's contents a margin below that.
void Place(QWidget* w, const TwipBox& at);
int FrameContentOffset(const QGroupBox& frame);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const std::string& text, const TwipBox& at);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& text, const TwipBox& at);
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& title, const TwipBox& at);
DrawingArea* MakeDrawingArea(QWidget* parent, const QString& name, const TwipBox& at);
// A list box, in the order its items are given.
QListWidget* MakeList(QWidget* parent, const QString& name, const TwipBox& at);
// A list box with an edit line above it, whose text is the program's: it
// adds nothing to the list.
QComboBox* MakeComboList(QWidget* parent, const QString& name, const std::string& text, const TwipBox& at);
// A sunken vertical rule centred in `at`.
QFrame* MakeVerticalLine(QWidget* parent, const QString& name, const TwipBox& at);
// A rectangle outlined `width` pixels wide in `colour`, empty inside.
QFrame* MakeOutline(QWidget* parent, const QString& name, Rgb colour, int width, const TwipBox& at);
// A vertical bar whose up arrow raises the value: it holds the negated
// value, so `top` is the value at its top end.
QScrollBar* MakeSpinner(QWidget* parent, const QString& name, int top, int bottom, int value, const TwipBox& at);
// A horizontal bar from `minimum` at its left end to `maximum`, moved by
// `arrowStep` per arrow and `pageStep` per click beside the thumb.
QScrollBar* MakeSlider(QWidget* parent, const QString& name, int minimum, int maximum, int arrowStep, int pageStep,
                       int value, const TwipBox& at);

// Runs `handler` with the text for every edit the user makes in `box`.
// While it runs, ShowText takes a rewrite of that box as a rewrite of what
// the user is typing.
void OnTextEdited(QLineEdit* box, QObject* context, std::function<void(const QString& text)> handler);

// A text the program writes into a box is shown from its start, with the
// caret before its first character. A rewrite of what the user is typing
// (the chine count held at "30", the name box's ".tvl") keeps the caret
// where the user put it, within the new text and, when the new text ends
// with `fixedTail`, before that tail: a caret inside it would split it with
// the next key.
void ShowText(QLineEdit* box, const std::string& text, std::string_view fixedTail = {});
void ShowText(QLabel* label, const std::string& text);
void ShowText(QAbstractButton* button, const std::string& text);
void ShowTitle(QWidget* window, const std::string& title);
void ShowChecked(QAbstractButton* button, bool on);
void ShowChecked(QAction* action, bool on);
// A box that the program may grey: 0 clear, 1 ticked, 2 greyed.
void ShowCheckState(QCheckBox* box, int value);
// The option buttons of `group` in the order they were added; a design file
// may clear them all, which the group's exclusive rule would refuse.
void ShowOptions(QButtonGroup* group, const std::vector<bool>& on);
void ShowEnabled(QAction* action, bool on);
void ShowVisible(QWidget* w, bool on);
// A plain one-pixel box round the control, or none.
void ShowBorder(QFrame* frame, bool on);
void ShowValue(QScrollBar* bar, int value);
void ShowRange(QScrollBar* bar, int minimum, int maximum);
void ShowItems(QListWidget* list, const std::vector<std::string>& items);
void ShowItems(QComboBox* box, const std::vector<std::string>& items);
void ShowEditText(QComboBox* box, const std::string& text);

// Narrows `label` to the gap between the two controls of its row and centres
// its text there, for a caption whose design box reaches under both.
void PlaceBetween(QLabel* label, const QWidget* left, const QWidget* right);

// A cell grid without fixed rows or columns: no headers, one cell selected
// at a time, and no editor of its own (its window places one over a cell).
// A cell keeps one pixel between its text and its edges.
QTableWidget* MakeGrid(QWidget* parent, const QString& name, int columns, const TwipBox& at);
// A grid's cell text; a cell the grid does not hold yet is made.
void ShowCell(QTableWidget* grid, int row, int column, const std::string& text);

}  // namespace tarvel
