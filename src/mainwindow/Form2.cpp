#include "mainwindow/Form2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <QDateTime>

#include <stdexcept>

#include "mainwindow/Application.h"
#include "mainwindow/WindowLayout.h"
#include "nesting/Dragging.h"
#include "nesting/SheetPrinting.h"
#include "nesting/PartCommands.h"
#include "nesting/PartOutlines.h"
#include "nesting/SheetView.h"
#include "platform/InputCodes.h"
#include "platform/QtText.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/KeyPressReceiver.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

// Client area at design time, twips.
constexpr double kClientWidth = 9615;
constexpr double kClientHeight = 6915;
// The layout goes by the window's outer size, taken as the client area plus
// the frame it was designed with, so that it does not shift with the
// desktop's own frame: at the design size the view is 9480 x 5561.
constexpr double kFrameWidth = 105;
constexpr double kFrameHeight = 505;
constexpr double kStripAtLoad = 288;

// An arrow pointing left or right, filling a square image.
QPixmap arrowPixmap(int side, bool right) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  // The margin is a fifth of the side: for side 30, m is 6 and mid is 15, so the right arrow has
  // its corners at (6,6), (24,15) and (6,24).
  const double m = side * 0.2, mid = side / 2.0;
  QPolygonF shape;
  if (right) shape << QPointF(m, m) << QPointF(side - m, mid) << QPointF(m, side - m);
  else shape << QPointF(side - m, m) << QPointF(m, mid) << QPointF(side - m, side - m);
  p.drawPolygon(shape);
  return pixmap;
}

TwipBox boxOf(const ControlPlace& p) { return {p.left, p.top, p.width, p.height}; }

// Used for saving when no `clock` is set. The time is read once, so the date and the hour cannot
// come from either side of midnight.
ClockTime localNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(), now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

}  // namespace

Form2::Form2(SharedState& state, NestingData& data, QWidget* parent)
    : QWidget(parent, Qt::Window), s(state), d(data) {
  setFont(DesignFont(false));
  buildControls();
  connectHandlers();
  resize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
  qApp->installEventFilter(this);
  SyncFromState();
}

Form2::~Form2() { qApp->removeEventFilter(this); }

void Form2::buildControls() {
  // Every control is made at its place in the window's first layout.
  auto at = [this](const char* name) { return NestingControlBox(c, name); };

  // The view first, so the controls below it stay in front when it scrolls.
  Picture1 = MakeDrawingArea(this, "Picture1", at("Picture1"));
  Picture1->setCursor(Qt::CrossCursor);
  const QColor window = palette().color(QPalette::Base);
  Picture1->SetBackColor(Rgb{window.red(), window.green(), window.blue()});

  auto makeImage = [&](const char* name, bool right) {
    auto* image = MakeLabel(this, name, QString(), at(name));
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(arrowPixmap(TwipsToPixelsX(495) - 4, right));
    return image;
  };
  Image3 = makeImage("Image3", false);
  Image4 = makeImage("Image4", true);

  auto makeButton = [&](const char* name, const char* text) { return MakeButton(this, name, text, at(name)); };
  Command1 = makeButton("Command1", "Flip");
  Command2 = makeButton("Command2", "180");
  Command4 = makeButton("Command4", "CCW");
  Command6 = makeButton("Command6", "CW");
  Command3 = makeButton("Command3", "90");
  Command5 = makeButton("Command5", "Copy");
  Command7 = makeButton("Command7", kWideView);
  Command10 = makeButton("Command10", "Print");
  Command8 = makeButton("Command8", "Save");

  List1 = MakeList(this, "List1", at("List1"));

  Option1 = MakeOption(this, "Option1", "3 sheets", at("Option1"));
  Option2 = MakeOption(this, "Option2", "4 sheets", at("Option2"));
  Option3 = MakeOption(this, "Option3", "5 sheets", at("Option3"));

  Label2 = MakeLabel(this, "Label2", "Sheet", at("Label2"));
  Text1 = MakeTextBox(this, "Text1", "", at("Text1"));
  Label1 = MakeLabel(this, "Label1", "X", at("Label1"));
  Text2 = MakeTextBox(this, "Text2", "", at("Text2"));

  Check2 = MakeCheckBox(this, "Check2", "Aa", at("Check2"));
  Check1 = MakeCheckBox(this, "Check1", "-->", at("Check1"));
}

void Form2::connectHandlers() {
  Picture1->onPaint = [this] { Picture1_Paint(); };
  Picture1->onMouseDown = [this](const MouseEvent& m) { run([&] { Picture1_MouseDown(m.button, m.shift, m.x, m.y); }); };
  Picture1->onMouseMove = [this](const MouseEvent& m) { run([&] { Picture1_MouseMove(m.button, m.shift, m.x, m.y); }); };
  Picture1->onMouseUp = [this](const MouseEvent& m) { run([&] { Picture1_MouseUp(m.button, m.shift, m.x, m.y); }); };
  connect(List1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { run([&] { List1_Click(List1->row(item)); }); });

  auto option = [this](QRadioButton* button, int sheets, void (Form2::*handler)()) {
    connect(button, &QRadioButton::toggled, this, [this, sheets, handler](bool on) {
      if (!on) return;
      c.Sheets = sheets;
      run([&] { (this->*handler)(); });
    });
  };
  option(Option1, 3, &Form2::Option1_Click);
  option(Option2, 4, &Form2::Option2_Click);
  option(Option3, 5, &Form2::Option3_Click);

  OnTextEdited(Text1, this, [this](const QString& text) {
    c.Text1 = text.toStdString();
    run([this] { Text1_Change(); });
  });
  OnTextEdited(Text2, this, [this](const QString& text) {
    c.Text2 = text.toStdString();
    run([this] { Text2_Change(); });
  });

  // A click unticks a ticked or greyed box and ticks an unticked one; only
  // the program greys it.
  connect(Check1, &QCheckBox::clicked, this, [this] { SetCheck1(c.Check1 == 0 ? 1 : 0); });
  connect(Check2, &QCheckBox::clicked, this, [this](bool on) {
    c.Check2 = on ? 1 : 0;
    run([this] { Check2_Click(); });
  });

  auto button = [this](QPushButton* b, void (Form2::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { run([&] { (this->*handler)(); }); });
  };
  button(Command1, &Form2::Command1_Click);
  button(Command2, &Form2::Command2_Click);
  button(Command3, &Form2::Command3_Click);
  button(Command4, &Form2::Command4_Click);
  button(Command5, &Form2::Command5_Click);
  button(Command6, &Form2::Command6_Click);
  button(Command7, &Form2::Command7_Click);
  button(Command8, &Form2::Command8_Click);
  button(Command10, &Form2::Command10_Click);
}

TwipBox NestingControlBox(const NestingControls& c, const std::string& name) {
  for (const ControlPlace& p : NestingControlPlaces(c))
    if (p.name == name) return boxOf(p);
  throw std::out_of_range("the nesting window has no place for a control named " + name);
}

void Form2::placeControls() {
  for (const ControlPlace& place : NestingControlPlaces(c)) {
    auto* w = findChild<QWidget*>(q(place.name), Qt::FindDirectChildrenOnly);
    if (w) Place(w, boxOf(place));
  }
  // The "X" is centred in a design box that reaches under both boxes.
  PlaceBetween(Label1, Text1, Text2);
}

void Form2::SyncFromState() {
  ShowTitle(this, c.Caption);
  ShowItems(List1, c.List1);
  QRadioButton* const options[3] = {Option1, Option2, Option3};
  if (c.Sheets >= 3 && c.Sheets <= 5) ShowChecked(options[c.Sheets - 3], true);
  ShowText(Text1, c.Text1);
  ShowText(Text2, c.Text2);
  ShowCheckState(Check1, c.Check1);
  ShowChecked(Check2, c.Check2 != 0);
  ShowText(Command7, c.Command7);
  ShowBorder(Image3, c.Image3Border);
  ShowBorder(Image4, c.Image4Border);
  placeControls();
}

void Form2::refreshView() {
  RefreshSheetView(*Picture1, d, c);
  Picture1->update();
}

// Replacing `c` after show() discards any layout made while showing, so Form_Resize must run again
// before the widgets are synced. The second SyncFromState comes after LoadPartOutlines because
// that call is given `c` as well.
void Form2::Form_Load() {
  CentreOnScreen(*this);
  show();
  c = NestingControls();
  Form_Resize();
  SyncFromState();
  d.StripLength = kStripAtLoad;
  refreshView();
  LoadPartOutlines(d, c);
  SyncFromState();
  // The view drawn above still showed the outlines of the earlier reading.
  refreshView();
}

void Form2::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
}

// onUnloaded runs only on this path; a direct Form_Unload hides the window without telling the
// owner. The flag is already set when the callback runs, so a further close from there does
// nothing more.
void Form2::closeEvent(QCloseEvent* e) {
  e->accept();
  if (unloaded_) return;
  Form_Unload();
  if (onUnloaded) onUnloaded();
}

void Form2::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

void Form2::Form_Resize() {
  // At the design size this passes 9615 + 105 = 9720 by 6915 + 505 = 7420 twips. The widgets are
  // moved before the redraw, so the view is drawn at its new size.
  LayOutNestingWindow(c, PixelsToTwipsX(width()) + kFrameWidth, PixelsToTwipsY(height()) + kFrameHeight);
  placeControls();
  refreshView();
}

void Form2::Form_KeyDown(int& keyCode, int) {
  if (keyCode == 37) {
    Image4_Click();
    keyCode = 0;
  } else if (keyCode == 39) {
    Image3_Click();
    keyCode = 0;
  }
}

void Form2::SetCheck1(int value) {
  if (value == c.Check1) return;
  c.Check1 = value;
  run([this] { Check1_Click(); });
}

void Form2::Picture1_Paint() { refreshView(); }

void Form2::List1_Click(int index) {
  ClickPartList(d, index);
  refreshView();
}

// The option signal has already stored the count; storing it here too lets Option1_Click and its
// siblings work when called directly.
void Form2::sheetsChosen(int sheets) {
  c.Sheets = sheets;
  ResetScroll(c);
  refreshView();
}

void Form2::Option1_Click() { sheetsChosen(3); }
void Form2::Option2_Click() { sheetsChosen(4); }
void Form2::Option3_Click() { sheetsChosen(5); }

void Form2::Text1_Change() {
  ResetScroll(c);
  refreshView();
}

void Form2::Text2_Change() {
  ResetScroll(c);
  refreshView();
}

// Copies the box's value to the shared state, including 2 for greyed. SetCheck1 must have stored
// the new value in `c` before this runs.
void Form2::Check1_Click() { s.NestMeasureMode = c.Check1; }

void Form2::Check2_Click() { refreshView(); }

void Form2::Command1_Click() {
  FlipSelected(d);
  refreshView();
}

void Form2::Command2_Click() {
  TurnSelected(d, 180);
  refreshView();
}

void Form2::Command3_Click() {
  TurnSelected(d, 90);
  refreshView();
}

void Form2::Command4_Click() {
  // In the same unit as the 180 and 90 of the other buttons, so four clicks ask for a turn of 1.
  // The "CCW" button passes the positive value and "CW" the negative.
  TurnSelected(d, 0.25);
  refreshView();
}

void Form2::Command5_Click() {
  CopySelected(d);
  refreshView();
}

void Form2::Command6_Click() {
  TurnSelected(d, -0.25);
  refreshView();
}

void Form2::Command7_Click() {
  NextViewMode(c);
  // `run` places the controls too, but only after the handler; the redraw below already needs the
  // view at its place for the new mode.
  placeControls();
  refreshView();
}

void Form2::Picture1_MouseDown(int, int, double x, double y) { PickInstance(d, x, y); }

void Form2::Picture1_MouseMove(int button, int, double x, double y) {
  SheetMouseMove(*Picture1, d, c, button, x, y);
}

void Form2::Picture1_MouseUp(int, int, double, double) { SheetMouseUp(*Picture1, d, c); }

void Form2::Command8_Click() {
  NestSaveServices services;
  services.now = clock ? clock : localNow;
  services.busy = SetBusyPointer;
  // Only lent for the call; `starter` keeps the ownership.
  services.starter = starter.get();
  SaveNestFile(d, c, s.DesignFileName, s.Dialog(), services);
}

void Form2::Command10_Click() {
  // With no printer set, the click does nothing.
  if (printer) PrintSheets(d, c, *printer, s.Dialog());
}

// The arrows redraw nothing themselves: they work on `c`, and the SyncFromState that follows in
// `run` places the view accordingly.
void Form2::Image3_Click() { ScrollLeftArrow(c, s.Dialog()); }
void Form2::Image4_Click() { ScrollRightArrow(c, s.Dialog()); }
void Form2::Image3_MouseDown() { c.Image3Border = true; }
void Form2::Image3_MouseUp() { c.Image3Border = false; }
void Form2::Image4_MouseDown() { c.Image4Border = true; }
void Form2::Image4_MouseUp() { c.Image4Border = false; }

// Installed on the application: the arrow images' presses and releases,
// and the key preview.
bool Form2::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == Image3 || watched == Image4) &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
    auto* mouse = static_cast<QMouseEvent*>(e);
    // Other mouse buttons go on to the label untouched.
    if (mouse->button() != Qt::LeftButton) return false;
    const bool left = watched == Image3;
    if (e->type() == QEvent::MouseButtonPress) {
      run([&] { left ? Image3_MouseDown() : Image4_MouseDown(); });
    } else {
      run([&] { left ? Image3_MouseUp() : Image4_MouseUp(); });
      // Qt sends the release to the label that was pressed even if the pointer has left it.
      // Letting go outside therefore removes the border but does not scroll.
      if (static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
        run([&] { left ? Image3_Click() : Image4_Click(); });
    }
    return true;
  }
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  if (!KeyPressReceiver(*this, watched)) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  int code = WindowsKeyCode(key->key());
  // Must return before Form_KeyDown: 0 also means "consumed" below, so a key without a Windows
  // code would otherwise be swallowed.
  if (code == 0) return false;
  run([&] { Form_KeyDown(code, ShiftState(key->modifiers())); });
  // Left arrives as 37, Form_KeyDown sets it to 0 and the event stops here; a key it leaves alone
  // keeps its code and reaches the control.
  return code == 0;
}

}  // namespace tarvel
