#pragma once
// The one shared document state of the program. Every subsystem reads and
// writes these values directly, by these names; the groups are the shared
// types that the windows and the computations have in common. Control values
// that files store or that the computations set (menu check marks, the
// station and chine-count boxes, the Open dialog's rig and ballast boxes) are
// kept here too, so the model works without a window; the windows show them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Variant.h"
#include "platform/DrawingSurface.h"
#include "platform/Services.h"

namespace tarvel {

constexpr int kBulkheads = 5;    // 0 stem .. 4 transom
constexpr int kMaxChines = 30;   // chine lines 1..30 (0 unused)
constexpr int kChinePoints = 13; // points 1..13, point 3b+1 on bulkhead b
constexpr int kStartChines = 4;  // the chine count, and its box, at start

// The groups of the shared state. Values that start other than empty or 0
// get their start values from SetStartValues (below), in one place.

struct OffsetsTable {
  Variant OffsetX[kBulkheads][kMaxChines + 1];
  Variant OffsetY[kBulkheads][kMaxChines + 1];
  Variant OffsetZ[kBulkheads][kMaxChines + 1];

  // The offset of coordinate 1 X, 2 Y or 3 Z (any other number counts as Z),
  // for code that works on the axes of a view or the columns of a table.
  Variant& Offset(int coord, int bulkhead, int chine) {
    return (coord == 1 ? OffsetX : coord == 2 ? OffsetY : OffsetZ)[bulkhead][chine];
  }
  const Variant& Offset(int coord, int bulkhead, int chine) const {
    return (coord == 1 ? OffsetX : coord == 2 ? OffsetY : OffsetZ)[bulkhead][chine];
  }
};

struct ChinePointGrid {
  // [chine 0..30][point 0..13][coordinate 0..3: 1 X, 2 Y, 3 Z]
  Variant ChinePoints[kMaxChines + 1][kChinePoints + 1][4];
};

struct View3DPointSet {
  double View3DPoints[kMaxChines + 1][kChinePoints + 1][4] = {};
  double View3DMirror[kMaxChines + 1][kChinePoints + 1][4] = {};
  Variant SpinStep;
};

struct ViewExtents {
  Variant MaxX, MaxY, MaxZ;
  float ViewMargin = 0.0f;
  Variant MaxHalfBeam;
};

struct PointSelection {
  int SelChine = 0;  // -1 none
  int SelPoint = 0;  // a bulkhead 0..4 (Auto-Spline on) or a chine point 1..13
};

struct ZoomBox {
  float ZoomLeft = 0, ZoomRight = 0, ZoomBottom = 0, ZoomTop = 0;  // ZoomRight 0: no zoom
};

struct HydroResults {
  Variant WaterlineHeight;  // 0: no waterline
  float WaterlineLength = 0.0f;
  Variant DisplacedVolume, WaterlineFwdZ, WaterlineAftZ;
  float Displacement = 0.0f;
  Variant CbX, CbY, CbZ, ClaY, ClaZ, LateralArea, PrismaticCoeff, ButtockAngle, DLRatio, SLRatio,
      DisplacementSpeed, TargetDisplacement;
  Variant WaterDensity;  // pounds per US gallon
  int ResultsIndex = 0;  // -1 none
};

struct HeelState {
  Variant HeelAngle;
  Variant CgX, CgY, CgZ, HeelRaised, SavedWaterline;
};

struct PitchState {
  Variant PitchAngle, AppliedPitch, PitchWarningShown;
};

struct RigSettings {
  Variant MastLength, BoomHeight, MastStepPosition, LuffLength, HeadLength, HeadAngle, FootLength;
  Variant MastStepHeight;
  // The step choice and the rig switch are the Open dialog's option buttons
  // and check box (OpenDialogControls::Option1, Option2, Rig).
};

struct BallastRecord {
  Variant BallastWeight, BallastStation, BallastHeight, BallastReserved;
};

struct FigurePolyline {
  double FigureX[101] = {};
  double FigureY[101] = {};
  Variant FigurePointCount;
  int SelectedFigure = 0;  // -1 none
  Variant FigureOffsetX, FigureOffsetY, FigureWeight;
};

struct DesignInfo {
  std::string DesignerName, HullInfo, ContactInfo, DesignDate;
};

struct PlotterScale {
  Variant PlotterScaleX, PlotterScaleY;
};

struct DocumentSettings {
  std::string DesignFileName;
  Variant FramePositions[11];  // 0..7 used
  Variant NestMeasureMode;
};

struct PatternOptions {
  // The ten check boxes of the pattern dialog, 1 when ticked; "Expansions"
  // and "Text" start ticked.
  int Expansions = 1, HPGL = 0, DXF = 0, Text = 1, HalfFrames = 0, Spar2x4 = 0, Stem = 0, Soles = 0,
      Deck = 0, Keel = 0;
  // The export box's folder with a closing "/"; "" for the current directory.
  std::string ExportPath;
};

// Index of each rig box in RigText, in the order the design file stores them.
enum RigBox { kMastLength, kBoomHeight, kStepPosition, kLuffLength, kHeadLength, kHeadAngle, kFootLength };

// Values of the main window's controls that the model reads and writes.
struct MainWindowControls {
  // Menu check marks and enabled states.
  bool AutoSpline = true;
  bool LockBulkheads = false;
  bool EnterWaterline = false;
  bool EnterHeelEnabled = false;
  bool Freshwater = true;
  bool Seawater = false;
  bool Sections = false, Profile = false, Plan = false;
  bool TrueView = true;
  // Station boxes Text1(0..4), chine-count box Text3 and its spinner VScroll1.
  std::string Text1[kBulkheads] = {"0", "28''", "58''", "96''", "140''"};
  std::string Text3 = std::to_string(kStartChines);
  int VScroll1 = kStartChines;
  // Waterline slider and results list inside the main view.
  bool HScroll1Visible = false;
  int HScroll1Value = 10;
  int HScroll1Min = 1, HScroll1Max = 500;  // with the value, set only through hydrostatics/WaterlineSlider.h
  bool Combo1Visible = false;
  std::vector<std::string> Combo1Items;
  std::string Combo1Text = "Results";
};

// Values of the Open dialog's controls that the model reads and writes.
struct OpenDialogControls {
  std::string Text1 = "default.tvl";  // file name box
  std::string RigText[7];              // see RigBox
  bool Option1 = false;                // "Deck Step"
  bool Option2 = true;                 // "Keel Step"
  int Rig = 0;                         // "OK": 1 draws the rig
  std::string Text11 = "0", Text12 = "0", Text13 = "0";  // ballast weight, station, height
  std::string Label4, Label11;         // designer and hull information lines
  std::string Caption = "Open";
  bool Shape2Visible = false;          // the figure highlight is shown
  int Shape2Thumbnail = 0;             // the thumbnail the highlight frames
  std::string Text3 = "67\"";         // figure height
  int VScroll2 = 67;
  std::string Text8 = "165 #";        // figure weight
  std::string Folder;                  // folder of the file list (Dir1)
  std::string SelectedFile;            // selected name in File1, empty when none
};

// Texts of the "Save and Create Patterns" dialog's boxes that the model
// reads and writes; the ten check boxes are the PatternOptions, and the
// information boxes show the DesignInfo texts as they stand.
struct PatternDialogControls {
  std::string Text1 = "default.tvl";  // file name box
  std::string Text6;                   // "Export Path:" box, as typed
  std::string FrameText[8] = {"0", "0", "0", "0", "0", "0", "0", "0"};  // "Frames at:" boxes
};

// Hooks through which the model asks the windows to repaint. Without a
// window, a main-window repaint runs the model part of the repaint cascade.
struct RepaintHooks {
  std::function<void()> MainWindow;  // the whole cascade
  std::function<void()> MainView;    // the main drawing area only
};

// Platform services of a state; in memory ones for use without a window.
struct StateServices {
  std::shared_ptr<StatusBar> status = std::make_shared<MemoryStatusBar>();
  std::shared_ptr<Dialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::shared_ptr<DrawingSurface> mainDrawingArea;  // none without a window
};

// A part of the state that belongs to the state object and the window it
// serves, not to the document it holds: a copy (a heel run, a waterline
// search, a nesting sheet working on the hull) starts with a fresh one, so
// it never repaints the window or writes into its status bar, and a
// document assigned to a state leaves the state's own in place.
template <class T>
struct OwnedByState : T {
  OwnedByState() = default;
  OwnedByState(const OwnedByState&) : T() {}
  OwnedByState& operator=(const OwnedByState&) { return *this; }
  using T::operator=;
};

struct SharedState : OffsetsTable,
                     ChinePointGrid,
                     View3DPointSet,
                     ViewExtents,
                     PointSelection,
                     ZoomBox,
                     HydroResults,
                     HeelState,
                     PitchState,
                     RigSettings,
                     BallastRecord,
                     FigurePolyline,
                     DesignInfo,
                     PlotterScale,
                     DocumentSettings,
                     PatternOptions {
  SharedState();
  // Copies and assignments carry the document only (see OwnedByState).
  SharedState(const SharedState&) = default;
  SharedState& operator=(const SharedState&) = default;

  static constexpr double PiConst = 3.1415927;
  // The four-digit pi that the panel shapes, the lettering, the rig, the
  // pitch, the heel and the part turns take degrees to radians with. Stored
  // patterns and nests were made with it, so it stays short of PiConst.
  static constexpr double ShortPi = 3.1415;
  Variant ChineCount;  // 2..30

  MainWindowControls Form1;
  OpenDialogControls Form4;
  PatternDialogControls Form3;

  // Platform services; both default to in-memory ones for use without a window.
  StatusBar& Status() const { return *services_.status; }
  Dialogs& Dialog() const { return *services_.dialogs; }
  void SetStatusBar(std::shared_ptr<StatusBar> bar) { services_.status = std::move(bar); }
  void SetDialogs(std::shared_ptr<Dialogs> dialogs) { services_.dialogs = std::move(dialogs); }
  // The main drawing area, for drawings made outside its paint (the panel
  // previews); null without a window.
  DrawingSurface* MainDrawingArea() const { return services_.mainDrawingArea.get(); }
  void SetMainDrawingArea(std::shared_ptr<DrawingSurface> area) { services_.mainDrawingArea = std::move(area); }

  OwnedByState<RepaintHooks> Hooks;
  void RepaintMainWindow();
  void RepaintMainView();

  // The chine count as a bound of loops over the tables: a count that a
  // damaged file or a script left outside them is held to 0..30.
  int Chines() const {
    const double n = ChineCount.Num();
    if (!(n >= 0)) return 0;
    return n >= kMaxChines ? kMaxChines : static_cast<int>(n);
  }

 private:
  OwnedByState<StateServices> services_;
};

// Sets the 90 offsets of the built-in sample hull (bulkheads 0..4, chines 1..6).
void SetSampleHull(SharedState& s);

// The values the main window's load step gives the state before a design is
// read: no figure, heel 15 degrees, no waterline, the sample hull, chine 1
// and point 1 selected, fresh water, no results line, the spin step,
// kStartChines chine lines and "default.tvl". Every new state starts from
// them; the load step sets them again and then runs the chine-count box's
// change handling on its start text.
void SetStartValues(SharedState& s);

}  // namespace tarvel
