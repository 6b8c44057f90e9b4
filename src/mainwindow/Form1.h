#pragma once
// The main window: menus, the three thumbnails, the main hull view, the
// station and chine-count boxes, the spin buttons, the status bar and the
// autosave timer. It lives for the whole run. Control values that the model
// reads live in s.Form1; the window shows them (SyncFromState) and forwards
// its control events to the model's functions.
#include <QMainWindow>

#include <memory>

#include "hydrostatics/HydroSurfaces.h"
#include "model/SharedState.h"
#include "platform/desktop/DrawingArea.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace tarvel {

class Form3;
class Form4;
class NestingWindow;
class StatusBarWidget;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // `dialogs` serves every message and input box of the run (tests pass
  // ScriptedDialogs); null means the real message boxes.
  Form1(SharedState& s, std::shared_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
  ~Form1() override;

  SharedState& s;

  // The start-up sequence; the application runs it once after construction.
  void Form_Load();
  void Form_Click() {}

  // Shows the model's control values (menu checks, station boxes, chine
  // count, slider, results list) in the widgets, without feedback.
  void SyncFromState();

  // The whole repaint cascade (the hook behind s.RepaintMainWindow()) and
  // the main view's own repaint (behind s.RepaintMainView()).
  void RepaintMainWindow();
  void RepaintMainView();

  // The twips of this screen, for the layout and the resize rule.
  int TwipsToPxX(double twips) const;
  int TwipsToPxY(double twips) const;
  double PxToTwipsX(int px) const;
  double PxToTwipsY(int px) const;

  // --- controls
  DrawingArea* Picture1[3] = {};  // 0 sections, 1 profile, 2 plan thumbnails
  DrawingArea* Picture2 = nullptr;  // main hull view
  DrawingArea* Picture3 = nullptr;  // logo picture
  QLineEdit* Text1[kBulkheads] = {};  // station boxes
  QLineEdit* Text3 = nullptr;         // chine count
  QScrollBar* VScroll1 = nullptr;     // chine-count spinner, 30 at the top, 2 at the bottom
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Command1 = nullptr;  // "X"
  QPushButton* Command5 = nullptr;  // "Y"
  QPushButton* Command6 = nullptr;  // "Z"
  QPushButton* Command2 = nullptr;  // "VRML"
  QScrollBar* HScroll1 = nullptr;   // waterline slider, inside Picture2
  QComboBox* Combo1 = nullptr;      // results list, inside Picture2
  StatusBarWidget* StatusBar1 = nullptr;
  QTimer* Timer1 = nullptr;         // autosave, every 30 s

  // --- menus and their items
  QMenu* FileMenu = nullptr;
  QMenu* DataMenu = nullptr;
  QMenu* CalculationsMenu = nullptr;
  QMenu* WaterMenu = nullptr;
  QMenu* RescaleMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  QMenu* PatternsMenu = nullptr;
  QAction* dummy2 = nullptr;         // "&Open"
  QAction* Dummy4 = nullptr;         // "&Save, Create"
  QAction* dummy21 = nullptr;        // "&Clear old patterns"
  QAction* dummy6 = nullptr;         // "&Exit"
  QAction* dummy8 = nullptr;         // "&Offsets Table"
  QAction* AutoSpline = nullptr;     // "&Auto-Spline chines"
  QAction* LockBulkheads = nullptr;  // "&Lock Bulkheads in 'Z'"
  QAction* displacement = nullptr;   // "&Displacement"
  QAction* EnterWaterline = nullptr; // "&Waterline"
  QAction* Contours = nullptr;       // "&Contours"
  QAction* EnterPitch = nullptr;     // "&Pitch"
  QAction* EnterHeel = nullptr;      // "&Heel"
  QAction* Freshwater = nullptr;     // "&Freshwater (20 C.)"
  QAction* Seawater = nullptr;       // "&Seawater"
  QAction* dummy12 = nullptr;        // "Length &Overall (change all)"
  QAction* dummy18 = nullptr;        // "Maximum &Beam Only"
  QAction* dummy19 = nullptr;        // "Maximum &Height Only"
  QAction* dummy88 = nullptr;        // "Maximum &Length Only"
  QAction* Sections = nullptr;       // "&Sections"
  QAction* Profile = nullptr;        // "&Profile"
  QAction* Plan = nullptr;           // "P&lan"
  QAction* TrueView = nullptr;       // "&True View"
  QAction* dummy15 = nullptr;        // "&Nesting"

  // The Open dialog, loaded by the start-up and kept for the whole run.
  Form4* OpenDialog() const { return form4_; }
  // The pattern dialog, null until "&Save, Create" first loads it and after
  // the close prompt has unloaded it.
  Form3* PatternDialog() const { return form3_; }

  // Set once the offsets-table help message has been shown.
  Variant OffsetsHelpShown;

  // --- handlers of the shell (Form1.cpp)
  void dummy2_Click();   // File > Open
  void Dummy4_Click();   // File > Save, Create
  void dummy21_Click();  // File > Clear old patterns
  void dummy6_Click();   // File > Exit
  void dummy15_Click();  // Patterns > Nesting
  void AutoSpline_Click();
  void Combo1_Click(int index);
  void Form_Resize();
  void Timer1_Timer();
  // Returns true to keep the window open (the cancel flag).
  bool Form_QueryUnload();
  // Closes the other windows of the run (not the Open dialog) and emits
  // Unloaded, on which the application ends.
  void Form_Unload();
  void Text1_KeyPress(int index, int key);
  void Text3_Change();
  void VScroll1_Change();
  // Rescale submenu.
  void dummy12_Click();
  void dummy18_Click();
  void dummy19_Click();
  void dummy88_Click();

  // --- view handlers (defined in Form1_views.cpp)
  void Sections_Click();
  void Profile_Click();
  void Plan_Click();
  void TrueView_Click();
  void Picture1_Click(int index);
  void Picture3_Click();
  void Command1_Click();
  void Command5_Click();
  void Command6_Click();
  // Every key the window or one of its controls receives comes here first,
  // with Windows key codes (37..40 the arrows) and the shift state (1 Shift,
  // 2 Ctrl, 4 Alt). Setting keyCode to 0 stops the key there.
  void Form_KeyDown(int& keyCode, int shift);

  // --- editing handlers (defined in Form1_editing.cpp)
  void Picture2_MouseDown(const MouseEvent& e);
  void Picture2_MouseMove(const MouseEvent& e);
  void Picture2_MouseUp(const MouseEvent& e);
  void Picture2_DblClick();
  void LockBulkheads_Click();
  void dummy8_Click();   // Data > Offsets Table
  void Command2_Click(); // "VRML"
  // The offsets window, created by the first Data > Offsets Table and kept;
  // its close box (and the unload of this window) discards its grid.
  class Form5* OffsetsWindow = nullptr;

  // --- hydrostatics handlers (defined in Form1_hydrostatics.cpp)
  void HScroll1_Change();  // the value changed by an arrow, the track or a key
  void HScroll1_Scroll();  // the thumb dragged
  void Freshwater_Click();
  void Seawater_Click();
  // The drawing areas the hydrostatics draw on outside the paints.
  HydroSurfaces Hydro();

  // --- Calculations handlers (defined in Form1_calculations.cpp)
  void EnterWaterline_Click();
  void displacement_Click();
  void EnterPitch_Click();
  void Contours_Click();
  void EnterHeel_Click();

  // The nesting window and its part data, kept by the application for the
  // whole run; without one (tests) the main window keeps its own.
  NestingWindow* Nesting = nullptr;
  NestingWindow& NestingWindows();

 signals:
  void Unloaded();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildControls();
  void buildMenus();
  void connectHandlers();
  // Runs a handler, then shows the model's control values again.
  template <class F>
  void run(F&& handler) {
    handler();
    SyncFromState();
  }

  std::shared_ptr<Dialogs> dialogs_;
  Form4* form4_ = nullptr;
  Form3* form3_ = nullptr;
  void loadPatternDialog();
  void unloadPatternDialog();
  bool inMainView_ = false;
  int repaintDepth_ = 0;
  bool repaintAgain_ = false;
  std::unique_ptr<NestingWindow> ownNesting_;
};

}  // namespace tarvel
