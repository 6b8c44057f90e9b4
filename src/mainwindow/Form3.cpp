#include "mainwindow/Form3.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "mainwindow/Application.h"
#include "mainwindow/FolderBrowser.h"
#include "mainwindow/WindowLayout.h"
#include "patterns/OptionsFile.h"
#include "patterns/PatternDialog.h"
#include "patterns/PatternRun.h"
#include "platform/Files.h"
#include "platform/InputCodes.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/KeyPressReceiver.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

// Sizes and positions here are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, which
// would make the client area 552 by 412 pixels.
constexpr double kClientWidth = 8280;
constexpr double kClientHeight = 6180;

// The check boxes in their places, and the option each one holds.
struct CheckPlace {
  QCheckBox* Form3::*box;
  const char* name;
  const char* caption;
  double left, top;
  // Together with box, this member pointer lets one row drive the creation of the check box, its
  // click handler and its display in SyncFromState, so a new option needs only a new row and its
  // two members.
  int PatternOptions::*option;
};
const CheckPlace kChecks[] = {
    {&Form3::Check1, "Check1", "Expansions", 4800, 120, &PatternOptions::Expansions},
    {&Form3::Check6, "Check6", "Half Frames", 5040, 480, &PatternOptions::HalfFrames},
    {&Form3::Check5, "Check5", "Text", 5040, 840, &PatternOptions::Text},
    {&Form3::Check3, "Check3", "HPGL", 5040, 1200, &PatternOptions::HPGL},
    {&Form3::Check4, "Check4", "DXF", 5040, 1560, &PatternOptions::DXF},
    {&Form3::Check2, "Check2", "2x4 Spar", 5040, 1920, &PatternOptions::Spar2x4},
    {&Form3::Check7, "Check7", "Stem (BH 0)", 5040, 2280, &PatternOptions::Stem},
    {&Form3::Check8, "Check8", "Soles", 5040, 2640, &PatternOptions::Soles},
    {&Form3::Check9, "Check9", "Deck", 5040, 3000, &PatternOptions::Deck},
    {&Form3::Check10, "Check10", "Keel", 5040, 3360, &PatternOptions::Keel},
};

}  // namespace

Form3::Form3(SharedState& state, QWidget* parent) : QDialog(parent), s(state) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Save and Create Patterns"));
  setModal(true);
  setFont(DesignFont(false));
  setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
  buildLayout();
  connectHandlers();

  folders_.Start(CurrentDirectory());
  RefreshFileList();
  qApp->installEventFilter(this);
  SyncFromState();
}

Form3::~Form3() {
  // The application object may already be gone when the dialog is destroyed, and qApp is then
  // null.
  if (qApp) qApp->removeEventFilter(this);
}

void Form3::buildLayout() {
  Label1 = MakeLabel(this, "Label1", "File Name:", {240, 120, 2055, 255});
  Text1 = MakeTextBox(this, "Text1", "", {240, 360, 2055, 285});
  File1 = folders_.MakeFileList(this, {240, 720, 2055, 2955});
  Command1 = MakeButton(this, "Command1", "Save", {240, 3840, 2055, 375});
  Label2 = MakeLabel(this, "Label2", "Directories:", {2520, 120, 2055, 255});
  Label3 = MakeLabel(this, "Label3", "", {2520, 480, 2055, 255});
  Dir1 = folders_.MakeFolderList(this, {2520, 720, 2055, 2505});
  Label4 = MakeLabel(this, "Label4", "Drives:", {2520, 3240, 2055, 255});
  Drive1 = folders_.MakeDriveBox(this, {2520, 3480, 2055, 315});
  Command2 = MakeButton(this, "Command2", "Cancel", {2520, 3840, 2055, 375});
  Line1 = MakeVerticalLine(this, "Line1", {4920 - 30, 480, 60, 3720});

  for (const CheckPlace& c : kChecks) this->*c.box = MakeCheckBox(this, c.name, c.caption, {c.left, c.top, 1575, 255});
  Label5 = MakeLabel(this, "Label5", "Export Path:", {5040, 3720, 3015, 255});
  Text6 = MakeTextBox(this, "Text6", "", {5040, 3960, 2895, 285});

  Label6 = MakeLabel(this, "Label6", "Frames at:", {6720, 120, 1695, 255});
  Label15 = MakeLabel(this, "Label15", "Z Position:", {6840, 480, 1215, 255});
  for (int i = 0; i < 8; ++i) {
    const double top = 840 + 360 * i;
    FrameLabel[i] = MakeLabel(this, QStringLiteral("Label%1").arg(7 + i), QStringLiteral("%1.").arg(i + 1),
                              {6720, top, 255, 255});
    FrameText[i] = MakeTextBox(this, QStringLiteral("FrameText_%1").arg(i), "", {6960, top, 1095, 285});
  }

  Frame1 = MakeFrame(this, "Frame1", "Information", {240, 4320, 7815, 1695});
  MakeLabel(Frame1, {}, "Designer", {120, 240, 975, 255});
  Text2 = MakeTextBox(Frame1, "Text2", "", {1200, 240, 6495, 285});
  MakeLabel(Frame1, {}, "Hull Info", {120, 720, 975, 255});
  Text3 = MakeTextBox(Frame1, "Text3", "", {1200, 720, 6495, 285});
  MakeLabel(Frame1, {}, "email/URL", {120, 1200, 975, 255});
  Text4 = MakeTextBox(Frame1, "Text4", "", {1200, 1200, 4575, 285});
  Command3 = MakeButton(Frame1, "Command3", "Now", {5880, 1200, 615, 255});
  Text5 = MakeTextBox(Frame1, "Text5", "", {6600, 1200, 1095, 285});
}

void Form3::connectHandlers() {
  for (const CheckPlace& c : kChecks) {
    QCheckBox* box = this->*c.box;
    const auto option = c.option;
    connect(box, &QCheckBox::clicked, this, [this, box, option] {
      static_cast<PatternOptions&>(s).*option = box->isChecked() ? 1 : 0;
    });
  }
  for (int i = 0; i < 8; ++i) OnTextEdited(FrameText[i], this, [this, i](const QString&) { FrameText_Change(i); });
  OnTextEdited(Text1, this, [this](const QString&) { Text1_Change(); });
  OnTextEdited(Text2, this, [this](const QString&) { Text2_Change(); });
  OnTextEdited(Text3, this, [this](const QString&) { Text3_Change(); });
  OnTextEdited(Text4, this, [this](const QString&) { Text4_Change(); });
  OnTextEdited(Text5, this, [this](const QString&) { Text5_Change(); });
  OnTextEdited(Text6, this, [this](const QString&) { Text6_Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  folders_.Connect([this](const std::string& name) { File1_Click(name); }, [this] { Dir1_Change(); });
}

void Form3::SyncFromState() {
  ShowText(Text1, s.Form3.Text1, kDesignFileSuffix);
  ShowText(Text6, s.Form3.Text6);
  for (int i = 0; i < 8; ++i) ShowText(FrameText[i], s.Form3.FrameText[i]);
  ShowText(Text2, s.DesignerName);
  ShowText(Text3, s.HullInfo);
  ShowText(Text4, s.ContactInfo);
  ShowText(Text5, s.DesignDate);
  const PatternOptions& options = s;
  for (const CheckPlace& c : kChecks) ShowChecked(this->*c.box, options.*c.option == 1);
  ShowText(Label3, Folder());
}

void Form3::RefreshFileList() { folders_.RefreshFileList(); }

// --- load and unload

void Form3::Form_Load() {
  CentreOnScreen(*this);
  // A new load starts from the boxes' first states, then takes the file's.
  static_cast<PatternOptions&>(s) = PatternOptions{};
  s.Form3.Text6.clear();
  ReadOptionsFile(s);
  if (s.Form3.Text6.empty()) SetExportPathText(s, ProgramDirectory());
  loaded_ = true;
  SyncFromState();
  Command1->setFocus();
}

void Form3::Form_Unload() {
  // A dialog that was never loaded must not overwrite the options file with values it did not
  // read, and a second unload writes nothing.
  if (!loaded_) return;
  WriteOptionsFile(s);
  loaded_ = false;
}

void Form3::closeEvent(QCloseEvent* e) {
  // QDialog's own closeEvent would call reject(), which is Cancel here. It is left out on purpose
  // of the order: the close box writes the options and closes, while Cancel hides and writes
  // nothing.
  Form_Unload();
  e->accept();
}

void Form3::focusInEvent(QFocusEvent* e) {
  QDialog::focusInEvent(e);
  Form_GotFocus();
}

void Form3::Form_GotFocus() { Command1->setFocus(); }

bool Form3::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
  QWidget* w = KeyPressReceiver(*this, watched);
  if (!w) return false;

  const int key = static_cast<QKeyEvent*>(e)->key();
  if (key == Qt::Key_Escape) {
    Form_KeyPress(27);
    // Consuming the key keeps QDialog from handling Esc itself, which would call reject() and run
    // Cancel a second time.
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (w == Text1) {
    Text1_KeyPress(13);
    return true;
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    // Enter presses the button that has the focus, so on Cancel it cancels and does not save.
    b->click();
    return true;
  }
  // Enter in any other box does nothing; the lists open what it chooses.
  return qobject_cast<QLineEdit*>(w) != nullptr;
}

// --- handlers

void Form3::Command1_Click() {
  PatternRunWindows windows;
  windows.HideDialog = [this] { hide(); };
  // Copied at each click, so the opener can set this callback at any time before a Save.
  windows.UnloadNestingWindow = UnloadNestingWindow;
  windows.RefreshFileList = [this] { RefreshFileList(); };
  PatternRun(s, windows);
  SyncFromState();
}

void Form3::Command2_Click() {
  CancelPatternDialog(s);
  RefreshFileList();
  // Hiding is not closing: loaded_ stays true and the options file is written only when the dialog
  // is unloaded later.
  hide();
}

void Form3::Command3_Click() {
  SetInformationText(s, 5, TodayText());
  SyncFromState();
}

void Form3::Form_KeyPress(int key) {
  if (key == 27) Command2_Click();
}

void Form3::Text1_KeyPress(int key) {
  if (key == 13) Command1_Click();
}

void Form3::Dir1_Change() {
  RefreshFileList();
  SyncFromState();
}

void Form3::File1_Click(const std::string& name) {
  ClickDesignFile(s, Folder(), name);
  SyncFromState();
}

// The index is the box's position from 0, so the box labelled "1." stores into entry 0. No sync
// follows, and the box keeps the text as typed.
void Form3::FrameText_Change(int index) {
  SetFrameText(s, index, FrameText[index]->text().toStdString());
}

void Form3::Text1_Change() {
  SetDesignNameText(s, Text1->text().toStdString());
  SyncFromState();
}

// The number passed on selects the field and matches the box's own number; Command3_Click uses the
// same 5 for the date.
void Form3::Text2_Change() { SetInformationText(s, 2, Text2->text().toStdString()); }
void Form3::Text3_Change() { SetInformationText(s, 3, Text3->text().toStdString()); }
void Form3::Text4_Change() { SetInformationText(s, 4, Text4->text().toStdString()); }
void Form3::Text5_Change() { SetInformationText(s, 5, Text5->text().toStdString()); }
void Form3::Text6_Change() { SetExportPathText(s, Text6->text().toStdString()); }

}  // namespace tarvel
