#pragma once
// The offsets table window "Offsets": every offset in one grid, edited in
// place through a floating cell editor, in decimal inches or in eighths.
// Each change of the editor's text is stored at once and repaints the main
// window. The grid model (rows, labels, editor, storing, moves) is OffsetsGrid.
#include <QDialog>

#include "model/SharedState.h"
#include "views/OffsetsGrid.h"

class QLineEdit;
class QTableWidget;

namespace tarvel {

class Form5 : public QDialog {
  Q_OBJECT
 public:
  explicit Form5(SharedState& s, QWidget* parent = nullptr);

  SharedState& s;
  QTableWidget* Grid1 = nullptr;
  QLineEdit* Text1 = nullptr;  // the cell editor, hidden until the first click

  // Builds the grid from the current offsets and chine count and sizes the
  // grid and the window (within the screen; the grid scrolls beyond it).
  void Form_Load();
  // Closing discards the grid; the next opening builds it anew.
  void Unload();
  // Shows the grid model (cell texts, current cell, editor) in the widgets,
  // without running their handlers.
  void SyncFromState();
  bool Loaded() const { return loaded_; }
  // The chine count the grid was built for.
  int BuiltFor() const { return grid_.chines; }
  const OffsetsGrid& Grid() const { return grid_; }

  // Places the editor over the current cell with the cell's text selected.
  void Grid1_Click();
  void Text1_Change();
  void Text1_KeyPress(int key);
  // Tab and Shift+Tab, caught as the editor is about to lose the focus to
  // them: the next or previous cell, unless the left mouse button is held.
  void Text1_LostFocus(bool shift);

 public slots:
  // The window has no Cancel: Escape leaves it open and loaded; only the
  // close box unloads it.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void placeEditor();

  OffsetsGrid grid_;
  bool loaded_ = false;
};

}  // namespace tarvel
