#pragma once
// The nesting window "Pattern Nesting": the row of sheets with the parts of
// the last pattern run, the part list, the part buttons and the sheet size
// boxes. The window exists from its loading to its unloading; the part data
// it works on belong to the application and outlive it (NestingWindow in
// Application.h). Its control values live in `c` and are shown by
// SyncFromState; the handlers call the functions of src/nesting.
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "model/SharedState.h"
#include "nesting/NestingData.h"
#include "nesting/NestFile.h"
#include "platform/MouseEvent.h"
#include "platform/desktop/DesktopPrograms.h"
#include "platform/desktop/DrawingArea.h"
#include "platform/desktop/QtPagePrinter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tarvel {

struct TwipBox;

// The place the window's layout gives the control of that name; a name the
// layout does not know is a fault of the window, and throws out_of_range.
TwipBox NestingControlBox(const NestingControls& c, const std::string& name);

class Form2 : public QWidget {
  Q_OBJECT
 public:
  Form2(SharedState& s, NestingData& d, QWidget* parent = nullptr);
  ~Form2() override;

  SharedState& s;
  NestingData& d;
  NestingControls c;

  // Centres and shows the window, sets the default sheets and reads the
  // parts from "handplot.txt".
  void Form_Load();
  // Hides the window; the owner then discards it. Runs once.
  void Form_Unload();
  bool Unloaded() const { return unloaded_; }
  // Runs when the window has unloaded itself through its close box.
  std::function<void()> onUnloaded;

  void Form_Resize();
  // Sees every key before the window's controls. Left (37) runs the right
  // arrow's click and Right (39) the left arrow's, and either is consumed
  // (keyCode set to 0), also in a text box.
  void Form_KeyDown(int& keyCode, int shift);

  // Sets the measure box; a new value runs its click handler.
  void SetCheck1(int value);

  void SyncFromState();

  // The program that opens a saved nest file, the clock of its title and the
  // printer of the sheets; tests replace them.
  std::shared_ptr<ProgramStarter> starter = std::make_shared<DesktopProgramStarter>();
  std::function<ClockTime()> clock;
  std::shared_ptr<PagePrinter> printer = std::make_shared<QtPagePrinter>();

  // --- handlers
  void Picture1_Paint();
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_MouseMove(int button, int shift, double x, double y);
  void Picture1_MouseUp(int button, int shift, double x, double y);
  void List1_Click(int index);
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Text1_Change();
  void Text2_Change();
  void Check1_Click();
  void Check2_Click();
  void Command1_Click();  // "Flip"
  void Command2_Click();  // "180"
  void Command3_Click();  // "90"
  void Command4_Click();  // "CCW"
  void Command5_Click();  // "Copy"
  void Command6_Click();  // "CW"
  void Command7_Click();  // view mode
  void Command8_Click();  // "Save"
  void Command10_Click(); // "Print"
  void Image3_Click();    // left arrow
  void Image4_Click();    // right arrow
  void Image3_MouseDown();
  void Image3_MouseUp();
  void Image4_MouseDown();
  void Image4_MouseUp();

  // --- controls
  DrawingArea* Picture1 = nullptr;  // the sheet view
  QLabel* Image3 = nullptr;         // left arrow
  QLabel* Image4 = nullptr;         // right arrow
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command8 = nullptr;   // "Save"
  QPushButton* Command10 = nullptr;  // "Print"
  QListWidget* List1 = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QRadioButton* Option3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QCheckBox* Check1 = nullptr;  // "-->" measure mode
  QCheckBox* Check2 = nullptr;  // "Aa" part names

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildControls();
  void connectHandlers();
  void placeControls();
  void refreshView();
  void sheetsChosen(int sheets);
  template <class F>
  void run(F&& handler) {
    handler();
    SyncFromState();
  }

  bool unloaded_ = false;
};

}  // namespace tarvel
