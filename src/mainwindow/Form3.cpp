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
#include <QSignalBlocker>

#include <algorithm>

#include "mainwindow/Application.h"
#include "mainwindow/FolderBrowser.h"
#include "patterns/OptionsFile.h"
#include "patterns/PatternDialog.h"
#include "patterns/PatternRun.h"
#include "platform/Files.h"
#include "platform/InputCodes.h"
#include "platform/desktop/KeyPressReceiver.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

constexpr double kClientWidth = 8280;
constexpr double kClientHeight = 6180;

QString q(const std::string& s) { return QString::fromStdString(s); }

void place(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(TwipRect(left, top, width, height));
}

QLabel* label(QWidget* parent, const char* text, double left, double top, double width, double height) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  place(l, left, top, width, height);
  return l;
}

QLineEdit* textBox(QWidget* parent, double left, double top, double width) {
  auto* t = new QLineEdit(parent);
  place(t, left, top, width, 285);
  return t;
}

QPushButton* button(QWidget* parent, const char* text, double left, double top, double width, double height) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  // Enter is the dialog's own business (Save from the name box only).
  b->setAutoDefault(false);
  b->setDefault(false);
  place(b, left, top, width, height);
  return b;
}

void showText(QLineEdit* box, const std::string& text) {
  if (box->text() == q(text)) return;
  QSignalBlocker block(box);
  const int cursor = box->cursorPosition();
  box->setText(q(text));
  box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
}

// The check boxes in their places, and the option each one holds.
struct CheckPlace {
  QCheckBox* Form3::*box;
  const char* caption;
  double left, top;
  int PatternOptions::*option;
};
const CheckPlace kChecks[] = {
    {&Form3::Check1, "Expansions", 4800, 120, &PatternOptions::Expansions},
    {&Form3::Check6, "Half Frames", 5040, 480, &PatternOptions::HalfFrames},
    {&Form3::Check5, "Text", 5040, 840, &PatternOptions::Text},
    {&Form3::Check3, "HPGL", 5040, 1200, &PatternOptions::HPGL},
    {&Form3::Check4, "DXF", 5040, 1560, &PatternOptions::DXF},
    {&Form3::Check2, "2x4 Spar", 5040, 1920, &PatternOptions::Spar2x4},
    {&Form3::Check7, "Stem (BH 0)", 5040, 2280, &PatternOptions::Stem},
    {&Form3::Check8, "Soles", 5040, 2640, &PatternOptions::Soles},
    {&Form3::Check9, "Deck", 5040, 3000, &PatternOptions::Deck},
    {&Form3::Check10, "Keel", 5040, 3360, &PatternOptions::Keel},
};

}  // namespace

Form3::Form3(SharedState& state, QWidget* parent) : QDialog(parent), s(state) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Save and Create Patterns"));
  setModal(true);
  setFont(DesignFont(false));
  setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
  buildLayout();

  folders_->Start(CurrentDirectory());
  RefreshFileList();
  qApp->installEventFilter(this);
  SyncFromState();
}

Form3::~Form3() {
  if (qApp) qApp->removeEventFilter(this);
}

void Form3::buildLayout() {
  Label1 = label(this, "File Name:", 240, 120, 2055, 255);
  Text1 = textBox(this, 240, 360, 2055);
  File1 = new QListWidget(this);
  place(File1, 240, 720, 2055, 2955);
  Command1 = button(this, "Save", 240, 3840, 2055, 375);
  Label2 = label(this, "Directories:", 2520, 120, 2055, 255);
  Label3 = label(this, "", 2520, 480, 2055, 255);
  Dir1 = new QListWidget(this);
  place(Dir1, 2520, 720, 2055, 2505);
  Label4 = label(this, "Drives:", 2520, 3240, 2055, 255);
  Drive1 = new QComboBox(this);
  place(Drive1, 2520, 3480, 2055, 315);
  folders_ = std::make_unique<FolderBrowser>(Dir1, Drive1);
  Command2 = button(this, "Cancel", 2520, 3840, 2055, 375);
  Line1 = new QFrame(this);
  Line1->setFrameShape(QFrame::VLine);
  Line1->setFrameShadow(QFrame::Sunken);
  place(Line1, 4920 - 30, 480, 60, 3720);

  for (const CheckPlace& c : kChecks) {
    auto* box = new QCheckBox(QString::fromUtf8(c.caption), this);
    place(box, c.left, c.top, 1575, 255);
    this->*c.box = box;
    const auto option = c.option;
    connect(box, &QCheckBox::clicked, this, [this, box, option] {
      static_cast<PatternOptions&>(s).*option = box->isChecked() ? 1 : 0;
    });
  }
  Label5 = label(this, "Export Path:", 5040, 3720, 3015, 255);
  Text6 = textBox(this, 5040, 3960, 2895);

  Label6 = label(this, "Frames at:", 6720, 120, 1695, 255);
  Label15 = label(this, "Z Position:", 6840, 480, 1215, 255);
  for (int i = 0; i < 8; ++i) {
    const std::string number = std::to_string(i + 1) + ".";
    FrameLabel[i] = label(this, number.c_str(), 6720, 840 + 360 * i, 255, 255);
    FrameText[i] = textBox(this, 6960, 840 + 360 * i, 1095);
    connect(FrameText[i], &QLineEdit::textEdited, this, [this, i] { FrameText_Change(i); });
  }

  Frame1 = new QGroupBox(QStringLiteral("Information"), this);
  place(Frame1, 240, 4320, 7815, 1695);
  label(Frame1, "Designer", 120, 240, 975, 255);
  Text2 = textBox(Frame1, 1200, 240, 6495);
  label(Frame1, "Hull Info", 120, 720, 975, 255);
  Text3 = textBox(Frame1, 1200, 720, 6495);
  label(Frame1, "email/URL", 120, 1200, 975, 255);
  Text4 = textBox(Frame1, 1200, 1200, 4575);
  Command3 = button(Frame1, "Now", 5880, 1200, 615, 255);
  Text5 = textBox(Frame1, 6600, 1200, 1095);

  // Text boxes report only what the user types (textEdited), so showing a
  // state value never runs a handler.
  connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
  connect(Text2, &QLineEdit::textEdited, this, [this] { Text2_Change(); });
  connect(Text3, &QLineEdit::textEdited, this, [this] { Text3_Change(); });
  connect(Text4, &QLineEdit::textEdited, this, [this] { Text4_Change(); });
  connect(Text5, &QLineEdit::textEdited, this, [this] { Text5_Change(); });
  connect(Text6, &QLineEdit::textEdited, this, [this] { Text6_Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (folders_->SetFolder(FolderBrowser::FolderOf(item))) Dir1_Change();
  });
  connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
}

void Form3::SyncFromState() {
  showText(Text1, s.Form3.Text1);
  showText(Text6, s.Form3.Text6);
  for (int i = 0; i < 8; ++i) showText(FrameText[i], s.Form3.FrameText[i]);
  showText(Text2, s.DesignerName);
  showText(Text3, s.HullInfo);
  showText(Text4, s.ContactInfo);
  showText(Text5, s.DesignDate);
  const PatternOptions& options = s;
  for (const CheckPlace& c : kChecks) {
    QCheckBox* box = this->*c.box;
    const bool ticked = options.*c.option == 1;
    if (box->isChecked() != ticked) box->setChecked(ticked);
  }
  if (Label3->text() != q(Folder())) Label3->setText(q(Folder()));
}

void Form3::RefreshFileList() {
  QSignalBlocker block(File1);
  File1->clear();
  for (const std::string& name : ListMatching(Folder(), "*.tvl", true)) new QListWidgetItem(q(name), File1);
}

// --- load and unload

void Form3::Form_Load() {
  CentreOnScreen(*this);
  Label3->setText(q(Folder()));
  // A new load starts from the boxes' first states, then takes the file's.
  static_cast<PatternOptions&>(s) = PatternOptions{};
  s.Form3.Text6.clear();
  ReadOptionsFile(s);
  if (s.Form3.Text6.empty()) SetExportPathText(s, DefaultExportFolder(ProgramDirectory()));
  loaded_ = true;
  SyncFromState();
  Command1->setFocus();
}

void Form3::Form_Unload() {
  if (!loaded_) return;
  WriteOptionsFile(s);
  loaded_ = false;
}

void Form3::closeEvent(QCloseEvent* e) {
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
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (w == Text1) {
    Text1_KeyPress(13);
    return true;
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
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
  windows.UnloadNestingWindow = UnloadNestingWindow;
  windows.RefreshFileList = [this] { RefreshFileList(); };
  PatternRun(s, windows);
  SyncFromState();
}

void Form3::Command2_Click() {
  CancelPatternDialog(s);
  RefreshFileList();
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
  Label3->setText(q(Folder()));
  RefreshFileList();
}

void Form3::Drive1_Change() {
  if (folders_->ChooseDrive()) Dir1_Change();
}

void Form3::File1_Click() {
  QListWidgetItem* item = File1->currentItem();
  if (!item) return;
  ClickDesignFile(s, Folder(), item->text().toStdString());
  SyncFromState();
}

void Form3::FrameText_Change(int index) {
  SetFrameText(s, index, FrameText[index]->text().toStdString());
}

void Form3::Text1_Change() {
  const QString typed = Text1->text();
  const int caret = Text1->cursorPosition();
  SetDesignNameText(s, typed.toStdString());
  SyncFromState();
  if (Text1->text() == typed) return;
  // After a rewrite the caret stands before ".tvl" at the latest: a caret
  // left inside it would split the suffix with the next key, and every key
  // after that would fall behind the period and be cut away.
  const int suffixStart = static_cast<int>(Text1->text().size() - QString(kDesignFileSuffix).size());
  Text1->setCursorPosition(std::min(caret, suffixStart));
}

void Form3::Text2_Change() { SetInformationText(s, 2, Text2->text().toStdString()); }
void Form3::Text3_Change() { SetInformationText(s, 3, Text3->text().toStdString()); }
void Form3::Text4_Change() { SetInformationText(s, 4, Text4->text().toStdString()); }
void Form3::Text5_Change() { SetInformationText(s, 5, Text5->text().toStdString()); }
void Form3::Text6_Change() { SetExportPathText(s, Text6->text().toStdString()); }

}  // namespace tarvel
