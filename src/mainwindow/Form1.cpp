#include "mainwindow/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "hydrostatics/ResultsList.h"
#include "hydrostatics/WaterlineSlider.h"
#include "mainwindow/Application.h"
#include "mainwindow/Form2.h"
#include "mainwindow/Form3.h"
#include "mainwindow/Form4.h"
#include "mainwindow/WindowLayout.h"
#include "model/ChinePoints.h"
#include "model/Controls.h"
#include "model/DesignFile.h"
#include "model/PlotterScale.h"
#include "model/Rescale.h"
#include "model/Shell.h"
#include "nesting/PartCommands.h"
#include "patterns/PatternDialog.h"
#include "platform/Files.h"
#include "platform/InputCodes.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/KeyPressReceiver.h"
#include "platform/desktop/QtDialogs.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/StatusBarWidget.h"
#include "platform/desktop/Twips.h"
#include "views/Logo.h"
#include "views/MainView.h"

namespace tarvel {

namespace {

// Design size of the client area, status bar included, in twips.
constexpr double kClientWidth = 10335;
constexpr double kClientHeight = 6690;
constexpr double kStatusBarHeight = 300;
// The resize rule: the main view is the outer window less these, in twips.
constexpr double kViewWidthMargin = 345;
constexpr double kViewHeightMargin = 2745;
constexpr int kAutosaveMs = 30000;

const QColor kGrey(192, 192, 192);
const Rgb kWhite{255, 255, 255};

}  // namespace

Form1::Form1(SharedState& state, std::shared_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), s(state), dialogs_(std::move(dialogs)) {
  if (!dialogs_) dialogs_ = std::make_shared<QtDialogs>(this);
  setWindowTitle(QStringLiteral("Tarvel " TARVEL_VERSION));
  buildControls();
  buildMenus();
  // Comes after both build steps, because it connects through the widget and action pointers they
  // set.
  connectHandlers();

  s.SetDialogs(dialogs_);
  // The status bar widget belongs to the window; the state only borrows it.
  s.SetStatusBar(std::shared_ptr<StatusBar>(StatusBar1, [](StatusBar*) {}));
  // Borrowed in the same way: the empty deleter leaves Picture2 to its Qt parent.
  s.SetMainDrawingArea(std::shared_ptr<DrawingSurface>(Picture2, [](DrawingSurface*) {}));
  s.Hooks.MainWindow = [this] { RepaintMainWindow(); };
  s.Hooks.MainView = [this] { RepaintMainView(); };

  // Installed on the application, not on this window, so that key presses are seen before the
  // focused control gets them.
  qApp->installEventFilter(this);
  Timer1->start();
  SyncFromState();
}

// The state outlives the window, while its hooks capture this object and its shared pointers refer
// to child widgets. They are replaced here, before the base class destructor deletes the children;
// a later repaint request or status text would otherwise reach freed memory.
Form1::~Form1() {
  qApp->removeEventFilter(this);
  delete form4_;
  s.Hooks = RepaintHooks{};
  s.SetStatusBar(std::make_shared<MemoryStatusBar>());
  s.SetMainDrawingArea(nullptr);
}

int Form1::TwipsToPxX(double twips) const { return TwipsToPixelsX(twips); }
int Form1::TwipsToPxY(double twips) const { return TwipsToPixelsY(twips); }
double Form1::PxToTwipsX(int px) const { return PixelsToTwipsX(px); }
double Form1::PxToTwipsY(int px) const { return PixelsToTwipsY(px); }

void Form1::buildControls() {
  setFont(DesignFont(false));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kGrey);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setPalette(pal);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  static const char* const thumbTips[3] = {"Click to edit Section view;", "Click to edit Profile view;",
                                           "Click to edit plan view;"};
  static const double thumbLeft[3] = {120, 1560, 4350};
  static const double thumbWidth[3] = {1361, 2722, 2722};
  for (int i = 0; i < 3; ++i) {
    Picture1[i] = MakeDrawingArea(client, QStringLiteral("Picture1_%1").arg(i), {thumbLeft[i], 120, thumbWidth[i], 1361});
    Picture1[i]->setToolTip(QString::fromUtf8(thumbTips[i]));
  }

  Text1[0] = MakeTextBox(client, "Text1_0", s.Form1.Text1[0], {120, 120, 735, 285});
  Text1[0]->raise();  // shows above the sections thumbnail it sits on

  Label5 = MakeLabel(client, "Label5", "Chn", {7125, 100, 375, 255});
  Text3 = MakeTextBox(client, "Text3", s.Form1.Text3, {7125, 310, 375, 285});
  VScroll1 = MakeSpinner(client, "VScroll1", kMaxChines, 2, s.Form1.VScroll1, {7560, 120, 255, 1335});

  Command1 = MakeButton(client, "Command1", "X", {7125, 660, 375, 255});
  Command1->setToolTip(QStringLiteral("Spin view (or use keyboard)"));
  Command5 = MakeButton(client, "Command5", "Y", {7125, 940, 375, 255});
  Command6 = MakeButton(client, "Command6", "Z", {7125, 1230, 375, 255});

  static const double rows[4] = {120, 480, 840, 1200};
  Label1 = MakeLabel(client, "Label1", "Bkhd 1", {7920, rows[0], 855, 255});
  Label2 = MakeLabel(client, "Label2", "Bkhd 2", {7920, rows[1], 855, 255});
  Label3 = MakeLabel(client, "Label3", "Bkhd 3", {7920, rows[2], 855, 255});
  Label4 = MakeLabel(client, "Label4", "Transm (4)", {7920, rows[3], 915, 255});
  for (int b = 1; b < kBulkheads; ++b)
    Text1[b] = MakeTextBox(client, QStringLiteral("Text1_%1").arg(b), s.Form1.Text1[b], {8760, rows[b - 1], 735, 285});

  Picture3 = MakeDrawingArea(client, "Picture3", {9600, 120, 615, 855});
  DrawLogo(*Picture3);
  Command2 = MakeButton(client, "Command2", "VRML", {9600, 1200, 615, 255});

  Picture2 = MakeDrawingArea(client, "Picture2", {120, 1560, 10095, 4755});

  HScroll1 = MakeSlider(Picture2, "HScroll1", s.Form1.HScroll1Min, s.Form1.HScroll1Max, kSliderArrowStep,
                        kSliderPageStep, s.Form1.HScroll1Value, {7080, 180, 2895, 255});
  HScroll1->hide();
  Combo1 = MakeComboList(Picture2, "Combo1", s.Form1.Combo1Text, {7080, 480, 2895, 315});
  Combo1->hide();

  StatusBar1 = new StatusBarWidget(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(TwipsToPixelsY(kStatusBarHeight));
  setStatusBar(StatusBar1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kAutosaveMs);

  resize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight) + menuBar()->sizeHint().height());
}

void Form1::buildMenus() {
  // Makes one menu entry. The object name matches the member's name, so an action can be found by
  // name from outside as well as through its pointer.
  auto item = [](QMenu* menu, const char* name, const char* text, bool checkable = false) {
    auto* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromUtf8(name));
    action->setCheckable(checkable);
    return action;
  };
  QMenuBar* bar = menuBar();

  FileMenu = bar->addMenu(QStringLiteral("&File"));
  dummy2 = item(FileMenu, "dummy2", "&Open");
  FileMenu->addSeparator();
  Dummy4 = item(FileMenu, "Dummy4", "&Save, Create");
  FileMenu->addSeparator();
  dummy21 = item(FileMenu, "dummy21", "&Clear old patterns");
  FileMenu->addSeparator();
  dummy6 = item(FileMenu, "dummy6", "&Exit");

  DataMenu = bar->addMenu(QStringLiteral("&Data"));
  dummy8 = item(DataMenu, "dummy8", "&Offsets Table");
  DataMenu->addSeparator();
  AutoSpline = item(DataMenu, "AutoSpline", "&Auto-Spline chines", true);
  LockBulkheads = item(DataMenu, "LockBulkheads", "&Lock Bulkheads in 'Z'", true);

  CalculationsMenu = bar->addMenu(QStringLiteral("&Calculations"));
  displacement = item(CalculationsMenu, "displacement", "&Displacement");
  EnterWaterline = item(CalculationsMenu, "EnterWaterline", "&Waterline", true);
  Contours = item(CalculationsMenu, "Contours", "&Contours");
  EnterPitch = item(CalculationsMenu, "EnterPitch", "&Pitch");
  EnterHeel = item(CalculationsMenu, "EnterHeel", "&Heel");
  CalculationsMenu->addSeparator();
  WaterMenu = CalculationsMenu->addMenu(QStringLiteral("&Water"));
  Freshwater = item(WaterMenu, "Freshwater", "&Freshwater (20 C.)", true);
  Seawater = item(WaterMenu, "Seawater", "&Seawater", true);
  CalculationsMenu->addSeparator();
  RescaleMenu = CalculationsMenu->addMenu(QStringLiteral("&Rescale"));
  dummy12 = item(RescaleMenu, "dummy12", "Length &Overall (change all)");
  RescaleMenu->addSeparator();
  dummy18 = item(RescaleMenu, "dummy18", "Maximum &Beam Only");
  dummy19 = item(RescaleMenu, "dummy19", "Maximum &Height Only");
  dummy88 = item(RescaleMenu, "dummy88", "Maximum &Length Only");

  ViewMenu = bar->addMenu(QStringLiteral("&View"));
  Sections = item(ViewMenu, "Sections", "&Sections", true);
  Profile = item(ViewMenu, "Profile", "&Profile", true);
  Plan = item(ViewMenu, "Plan", "P&lan", true);
  ViewMenu->addSeparator();
  TrueView = item(ViewMenu, "TrueView", "&True View", true);

  PatternsMenu = bar->addMenu(QStringLiteral("&Patterns"));
  dummy15 = item(PatternsMenu, "dummy15", "&Nesting");
}

void Form1::connectHandlers() {
  // A checkable item flips its own mark when triggered; the handler decides
  // from the model and SyncFromState shows the result.
  auto on = [this](QAction* action, void (Form1::*handler)()) {
    connect(action, &QAction::triggered, this, [this, handler] { run([&] { (this->*handler)(); }); });
  };
  on(dummy2, &Form1::dummy2_Click);
  on(Dummy4, &Form1::Dummy4_Click);
  on(dummy21, &Form1::dummy21_Click);
  on(dummy6, &Form1::dummy6_Click);
  on(dummy8, &Form1::dummy8_Click);
  on(AutoSpline, &Form1::AutoSpline_Click);
  on(LockBulkheads, &Form1::LockBulkheads_Click);
  on(dummy12, &Form1::dummy12_Click);
  on(dummy18, &Form1::dummy18_Click);
  on(dummy19, &Form1::dummy19_Click);
  on(dummy88, &Form1::dummy88_Click);
  on(Sections, &Form1::Sections_Click);
  on(Profile, &Form1::Profile_Click);
  on(Plan, &Form1::Plan_Click);
  on(TrueView, &Form1::TrueView_Click);
  on(dummy15, &Form1::dummy15_Click);
  on(Freshwater, &Form1::Freshwater_Click);
  on(Seawater, &Form1::Seawater_Click);
  on(displacement, &Form1::displacement_Click);
  on(EnterWaterline, &Form1::EnterWaterline_Click);
  on(Contours, &Form1::Contours_Click);
  on(EnterPitch, &Form1::EnterPitch_Click);
  on(EnterHeel, &Form1::EnterHeel_Click);

  connect(Command1, &QPushButton::clicked, this, [this] { run([this] { Command1_Click(); }); });
  connect(Command5, &QPushButton::clicked, this, [this] { run([this] { Command5_Click(); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { run([this] { Command6_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { run([this] { Command2_Click(); }); });

  for (int i = 0; i < 3; ++i) Picture1[i]->onClick = [this, i] { run([this, i] { Picture1_Click(i); }); };
  Picture3->onClick = [this] { run([this] { Picture3_Click(); }); };
  Picture3->onPaint = [this] { DrawLogo(*Picture3); };
  Picture2->onMouseDown = [this](const MouseEvent& e) { run([&] { Picture2_MouseDown(e); }); };
  Picture2->onMouseMove = [this](const MouseEvent& e) { run([&] { Picture2_MouseMove(e); }); };
  Picture2->onMouseUp = [this](const MouseEvent& e) { run([&] { Picture2_MouseUp(e); }); };
  Picture2->onDblClick = [this](const MouseEvent&) { run([this] { Picture2_DblClick(); }); };
  Picture2->onPaint = [this] { RepaintMainView(); };

  for (int b = 0; b < kBulkheads; ++b)
    OnTextEdited(Text1[b], this, [this, b](const QString& text) { s.Form1.Text1[b] = text.toStdString(); });
  OnTextEdited(Text3, this, [this](const QString& text) {
    s.Form1.Text3 = text.toStdString();
    run([this] { Text3_Change(); });
  });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { run([this] { VScroll1_Change(); }); });
  connect(Combo1, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { run([this, index] { Combo1_Click(index); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
    run([this] {
      if (HScroll1->isSliderDown()) HScroll1_Scroll();
      else HScroll1_Change();
    });
  });
}

void Form1::SyncFromState() {
  const MainWindowControls& c = s.Form1;
  ShowChecked(AutoSpline, c.AutoSpline);
  ShowChecked(LockBulkheads, c.LockBulkheads);
  ShowChecked(EnterWaterline, c.EnterWaterline);
  ShowEnabled(EnterHeel, c.EnterHeelEnabled);
  ShowChecked(Freshwater, c.Freshwater);
  ShowChecked(Seawater, c.Seawater);
  ShowChecked(Sections, c.Sections);
  ShowChecked(Profile, c.Profile);
  ShowChecked(Plan, c.Plan);
  ShowChecked(TrueView, c.TrueView);
  for (int b = 0; b < kBulkheads; ++b) ShowText(Text1[b], c.Text1[b]);
  ShowText(Text3, c.Text3);
  ShowValue(VScroll1, -c.VScroll1);
  ShowRange(HScroll1, c.HScroll1Min, c.HScroll1Max);
  ShowValue(HScroll1, c.HScroll1Value);
  ShowVisible(HScroll1, c.HScroll1Visible);
  ShowItems(Combo1, c.Combo1Items);
  ShowEditText(Combo1, c.Combo1Text);
  ShowVisible(Combo1, c.Combo1Visible);
}

void Form1::RepaintMainWindow() {
  // A repaint asked for during the cascade runs once more right after it,
  // so the caller still finds everything drawn when its request returns.
  if (repaintDepth_ > 0) {
    repaintAgain_ = true;
    return;
  }
  ++repaintDepth_;
  // The flag is cleared at the start of a round, so only a request made during that round causes
  // another. One nested request in the first round gives two rounds in all. The limit of 8 ends a
  // cascade that asks again each time.
  for (int round = 0; round < 8; ++round) {
    repaintAgain_ = false;
    // The model's part runs first, since the thumbnails and the main view are drawn from the state
    // it leaves.
    RunModelRepaint(s);
    DrawThumbnails(s, *Picture1[0], *Picture1[1], *Picture1[2]);
    for (DrawingArea* thumb : Picture1) thumb->update();
    RepaintMainView();
    if (!repaintAgain_) break;
  }
  --repaintDepth_;
  // Runs after the last round, so the controls show the values the whole cascade ended with.
  SyncFromState();
}

// Called by the hook, by RepaintMainWindow and by Picture2's own paint handler. A call that
// arrives while the view is being painted is dropped, not repeated later as in RepaintMainWindow.
void Form1::RepaintMainView() {
  if (inMainView_) return;
  inMainView_ = true;
  PaintMainView(s, *Picture2, Picture1[2]);
  Picture2->update();
  Picture1[2]->update();
  inMainView_ = false;
}

void Form1::Form_Load() {
  // The Open dialog's load shows it, draws the person-figure thumbnails and
  // deselects every figure; it is hidden again at once.
  if (!form4_) {
    form4_ = new Form4(s, this);
    form4_->Form_Load();
    form4_->hide();
  }

  CentreOnScreen(*this);

  // The backgrounds are set before the first repaint draws on these areas.
  Picture2->SetBackColor(kWhite);
  for (DrawingArea* thumb : Picture1) thumb->SetBackColor(kWhite);

  // The order matters: start values and the start chine count come first, so that a design file,
  // when there is one, replaces them. Without a file the start values stand. The controls are
  // synced once all of it is in place.
  SetStartValues(s);
  SetChineCountText(s, std::to_string(kStartChines));
  if (FileExists(s.DesignFileName)) ReadDesignFile(s, DesignReadForm::StartUp);
  LoadPlotterScale(s);
  SyncFromState();

  show();
  // The frame round the window is known once it is shown.
  CentreOnScreen(*this);
  RepaintMainWindow();
  // Comes last, when the window is shown and its drawings are made.
  s.Dialog().Message(StartUpMessage(), "Tarvel", MsgButtons::Ok, MsgIcon::None);
}

void Form1::dummy2_Click() {
  const QRect screen = ScreenRect(this);
  // Moves the window to the corner of its screen before the Open dialog appears.
  move(screen.topLeft());
  PrepareFileOpen(s);
  SyncFromState();
  // form4_ is null until Form_Load has made the dialog.
  if (form4_) form4_->ShowFromFileOpen();
}

// Levels the hull, then runs the pattern dialog. The dialog is created at the first use and kept
// between uses; its fields are filled from the state each time before it is shown.
void Form1::Dummy4_Click() {
  LevelHull(s);
  if (!form3_) loadPatternDialog();
  FillPatternDialog(s);
  form3_->SyncFromState();
  // Blocks until the dialog closes. It may come back merely hidden or unloaded, which the next
  // test tells apart.
  form3_->exec();
  // A dialog unloaded by its close box is loaded again, hidden, for the
  // refresh of its file list.
  if (!form3_->Loaded()) {
    unloadPatternDialog();
    loadPatternDialog();
  }
  form3_->RefreshFileList();
  // Puts the current design file's name into the state's name text after the list refresh; the
  // sync below then shows it in the dialog.
  SetDesignNameText(s, s.DesignFileName);
  form3_->SyncFromState();
}

void Form1::loadPatternDialog() {
  form3_ = new Form3(s, this);
  // Finds the nesting window when it is called, not when it is connected, so it follows a Nesting
  // pointer set later.
  form3_->UnloadNestingWindow = [this] { NestingWindows().Unload(); };
  form3_->Form_Load();
}

// Unloading a loaded dialog writes its options file; the object goes with it.
void Form1::unloadPatternDialog() {
  if (!form3_) return;
  form3_->Form_Unload();
  delete form3_;
  // Null marks the dialog as not loaded: the next Dummy4_Click makes a new one, and a second
  // unload returns at once.
  form3_ = nullptr;
}

void Form1::dummy21_Click() { ClearOldPatterns(); }

void Form1::dummy6_Click() { close(); }

void Form1::dummy15_Click() {
  Form2& nesting = NestingWindows().Show();
  // The box is set only when the measure mode maps to a value; otherwise it keeps what it shows.
  if (const auto value = MeasureBoxValue(s.NestMeasureMode)) nesting.SetCheck1(*value);
}

// Uses the holder that RunTarvel sets, or makes a private one at the first need. Each holder has
// its own part data, so Nesting should be set before the first call; setting it later would switch
// to other data.
NestingWindow& Form1::NestingWindows() {
  if (Nesting) return *Nesting;
  if (!ownNesting_) ownNesting_ = std::make_unique<NestingWindow>(s);
  return *ownNesting_;
}

void Form1::AutoSpline_Click() {
  s.Form1.AutoSpline = !s.Form1.AutoSpline;
  s.RepaintMainWindow();
}

void Form1::Combo1_Click(int index) { SelectResultsLine(s, index); }

// Fits the main view to the outer window. An outer size of 10440 by 7500 twips gives 10095 by
// 4755, the view's design size. A window smaller than a margin gives a negative result, and that
// dimension then keeps its old size.
void Form1::Form_Resize() {
  const double width = PxToTwipsX(frameGeometry().width()) - kViewWidthMargin;
  const double height = PxToTwipsY(frameGeometry().height()) - kViewHeightMargin;
  QSize size = Picture2->size();
  if (width >= 0) size.setWidth(TwipsToPxX(width));
  if (height >= 0) size.setHeight(TwipsToPxY(height));
  if (size != Picture2->size()) Picture2->resize(size);
}

void Form1::Timer1_Timer() { AutosaveTick(s); }

// True means that the window must stay open, the reverse of what ClosePrompt gives. The pattern
// dialog is unloaded, and its options written, only once closing is agreed.
bool Form1::Form_QueryUnload() {
  const bool close = ClosePrompt(s);
  if (close) unloadPatternDialog();
  SyncFromState();
  return !close;
}

void Form1::Form_Unload() {
  // Unloaded through its holder first, so that its own unload step runs and the loop below does
  // not have to close it.
  NestingWindows().Unload();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The hidden Open dialog is passed over here; the destructor deletes it.
    if (w == this || w == form4_) continue;
    const Qt::WindowType type = w->windowType();
    // The type test leaves menus, tooltips and other popups alone, as they are top-level widgets
    // too.
    if (type == Qt::Window || type == Qt::Dialog) w->close();
  }
  // Stopped before the signal, so no autosave tick falls between the unload and the end of the
  // event loop.
  Timer1->stop();
  emit Unloaded();
}

void Form1::Text1_KeyPress(int index, int key) { StationKeyPress(s, index, key); }

void Form1::Text3_Change() { SetChineCountText(s, s.Form1.Text3); }

void Form1::VScroll1_Change() { SetChineSpinner(s, -VScroll1->value()); }

void Form1::dummy12_Click() { RescaleCommand(s, RescaleKind::LengthOverall); }
void Form1::dummy18_Click() { RescaleCommand(s, RescaleKind::BeamOnly); }
void Form1::dummy19_Click() { RescaleCommand(s, RescaleKind::HeightOnly); }
void Form1::dummy88_Click() { RescaleCommand(s, RescaleKind::LengthOnly); }

void Form1::closeEvent(QCloseEvent* e) {
  // The Exit menu entry arrives here too, through close(), so both ways out ask the same question.
  // Ignoring the event keeps the window open.
  if (Form_QueryUnload()) {
    e->ignore();
    return;
  }
  e->accept();
  Form_Unload();
}

void Form1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Form_Resize();
}

// Gives the window the first look at a key press, then the bulkhead box that has it. Returning
// true stops the key here; false lets it go on to the control.
bool Form1::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, e);
  QWidget* w = KeyPressReceiver(*this, watched);
  if (!w) return false;

  auto* key = static_cast<QKeyEvent*>(e);
  int code = WindowsKeyCode(key->key());
  // Zero means that the key has no Windows code, and then Form_KeyDown is not run.
  if (code != 0) {
    const int original = code;
    run([&] { Form_KeyDown(code, ShiftState(key->modifiers())); });
    // Form_KeyDown consumes a key by setting the code to 0; the control and the box handling below
    // then do not see it.
    if (code == 0 && original != 0) return true;
  }
  for (int b = 0; b < kBulkheads; ++b) {
    if (w != Text1[b]) continue;
    int ch = 0;
    // Both Enter keys count as 13 whatever text the event carries. Other keys give their first
    // UTF-16 unit, and keys without text, such as the arrows, give 0 and are skipped.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ch = 13;
    else if (!key->text().isEmpty()) ch = key->text().at(0).unicode();
    // Runs before the box has taken the character, so the state still holds the text without it.
    // At Return, the text typed so far is already there through textEdited.
    if (ch != 0) run([&] { Text1_KeyPress(b, ch); });
    if (ch == 13) return true;
  }
  return false;
}

}  // namespace tarvel
