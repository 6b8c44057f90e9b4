#include "mainwindow/Form4.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "mainwindow/Application.h"
#include "mainwindow/FolderBrowser.h"
#include "model/Controls.h"
#include "model/DesignFile.h"
#include "platform/Files.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

void place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(TwipRect(left, top, width, height)); }

QLabel* label(QWidget* parent, const char* text, int left, int top, int width, int height) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  place(l, left, top, width, height);
  return l;
}

QLineEdit* textBox(QWidget* parent, const std::string& text, int left, int top, int width, int height) {
  auto* t = new QLineEdit(q(text), parent);
  place(t, left, top, width, height);
  return t;
}

void showText(QLineEdit* box, const std::string& text) {
  if (box->text() == q(text)) return;
  QSignalBlocker block(box);
  box->setText(q(text));
}

void showText(QLabel* l, const std::string& text) {
  if (l->text() != q(text)) l->setText(q(text));
}

// Closes the dialog when the application quits, which closes every window
// first; any other close request is refused.
class QuitWatcher : public QObject {
 public:
  explicit QuitWatcher(bool& quitting, QObject* parent) : QObject(parent), quitting_(quitting) {}
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj == qApp && e->type() == QEvent::Quit) {
      quitting_ = true;
      // A quit that another window cancels leaves the dialog refusing again.
      QTimer::singleShot(0, this, [this] { quitting_ = false; });
    }
    return false;
  }

 private:
  bool& quitting_;
};

}  // namespace

Form4::Form4(SharedState& state, QWidget* mainWindow) : QWidget(nullptr), s(state), mainWindow_(mainWindow) {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The dialog lives as long as the main window; it never keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  if (qApp) qApp->installEventFilter(new QuitWatcher(quitting_, this));
  setWindowTitle(q(s.Form4.Caption));
  setFont(DesignFont(true));
  setFixedSize(TwipsToPixelsX(9600), TwipsToPixelsY(6915));

  buildLayout();

  folders_->Start(s.Form4.Folder.empty() ? CurrentDirectory() : s.Form4.Folder);
  s.Form4.Folder = Folder();
  Dir1_Change();
  SyncFromState();
}

void Form4::buildLayout() {
  Label1 = label(this, "File Name:", 240, 120, 2175, 255);
  Text1 = textBox(this, s.Form4.Text1, 240, 360, 2175, 285);
  File1 = new QListWidget(this);
  place(File1, 240, 720, 2175, 2955);
  Label3 = label(this, "Path:", 240, 3840, 2175, 255);
  Dir1 = new QListWidget(this);
  place(Dir1, 240, 4080, 2175, 1380);
  Label2 = label(this, "Drives:", 240, 5640, 2175, 255);
  Drive1 = new QComboBox(this);
  place(Drive1, 240, 5880, 2175, 315);
  folders_ = std::make_unique<FolderBrowser>(Dir1, Drive1);
  Command1 = new QPushButton(QStringLiteral("Done"), this);
  place(Command1, 240, 6360, 2175, 375);
  Line1 = new QFrame(this);
  Line1->setFrameShape(QFrame::VLine);
  Line1->setFrameShadow(QFrame::Sunken);
  place(Line1, 2640 - 30, 120, 60, 6600);

  Frame1 = new QGroupBox(QStringLiteral("Figures"), this);
  place(Frame1, 2880, 120, 4335, 3135);
  Frame2 = new QGroupBox(QStringLiteral("Rig"), this);
  place(Frame2, 2880, 3360, 4335, 2535);
  Frame3 = new QGroupBox(QStringLiteral("Ballast"), this);
  place(Frame3, 7320, 120, 2175, 5775);

  QFont regular = font();
  regular.setBold(false);
  Label4 = label(this, "", 2880, 6120, 6615, 255);
  Label11 = label(this, "", 2880, 6480, 6615, 255);
  Label4->setFont(regular);
  Label11->setFont(regular);

  // Figures: the highlight lies under the thumbnails, so only its border shows.
  Shape2 = new QFrame(Frame1);
  Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape2->setLineWidth(2);
  QPalette red = Shape2->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  Shape2->setPalette(red);
  TwipPos h = FigureHighlightPos(0);
  place(Shape2, h.left, h.top, 855, 855);
  Shape2->hide();
  for (int k = 0; k < kFigureThumbnails; ++k) {
    auto* area = new DrawingArea(Frame1);
    TwipPos p = FigureThumbnailPos(k);
    place(area, p.left, p.top, 735, 735);
    area->onClick = [this, k] { Picture2_Click(k); };
    area->onPaint = [this, k] {
      if (k < static_cast<int>(figures_.size())) DrawFigureThumbnail(*Picture2[k], figures_[k]);
    };
    Picture2[k] = area;
  }
  Command5 = new QPushButton(QStringLiteral("Flip V"), Frame1);
  place(Command5, 2880, 360, 735, 375);
  Command6 = new QPushButton(QStringLiteral("Flip H"), Frame1);
  place(Command6, 2880, 840, 735, 375);
  Command7 = new QPushButton(QStringLiteral("90"), Frame1);
  place(Command7, 2880, 1320, 735, 375);
  Label5 = label(Frame1, "Height", 3000, 1920, 735, 255);
  Text3 = textBox(Frame1, s.Form4.Text3, 3000, 2160, 735, 285);
  // Values run negative so that the upper arrow raises the height.
  VScroll2 = new QScrollBar(Qt::Vertical, Frame1);
  VScroll2->setRange(-kFigureSpinnerTop, -kFigureSpinnerBottom);
  VScroll2->setSingleStep(1);
  VScroll2->setPageStep(1);
  VScroll2->setValue(-s.Form4.VScroll2);
  place(VScroll2, 3840, 480, 255, 2415);
  Label14 = label(Frame1, "Weight", 3000, 2520, 735, 255);
  Text8 = textBox(Frame1, s.Form4.Text8, 3000, 2760, 735, 285);

  // Rig: each box sits 240 twips under its caption.
  struct RigPlace {
    const char* caption;
    QLineEdit** box;
    int left, top;
  };
  const RigPlace rig[] = {
      {"Mast Length", &Text2, 240, 360},  {"Boom Height", &Text4, 1560, 360}, {"Step Position", &Text10, 2880, 360},
      {"Luff Length", &Text5, 240, 1080}, {"Foot Length", &Text9, 1560, 1080}, {"Head Length", &Text6, 240, 1800},
      {"Head Angle", &Text7, 1560, 1800},
  };
  for (const RigPlace& r : rig) {
    label(Frame2, r.caption, r.left, r.top, 1215, 255);
    *r.box = textBox(Frame2, "", r.left, r.top + 240, 1215, 285);
  }
  Option1 = new QRadioButton(QStringLiteral("Deck Step"), Frame2);
  place(Option1, 2880, 960, 1215, 255);
  Option2 = new QRadioButton(QStringLiteral("Keel Step"), Frame2);
  place(Option2, 2880, 1200, 1215, 255);
  stepGroup_ = new QButtonGroup(this);
  stepGroup_->addButton(Option1);
  stepGroup_->addButton(Option2);
  Rig = new QCheckBox(QStringLiteral("OK"), Frame2);
  place(Rig, 3360, 2040, 735, 255);

  // Ballast.
  label(Frame3, "Ballast 1, Weight", 120, 240, 1935, 255);
  Text11 = textBox(Frame3, s.Form4.Text11, 120, 480, 1935, 285);
  label(Frame3, "Station, X", 120, 960, 855, 255);
  Text12 = textBox(Frame3, s.Form4.Text12, 120, 1200, 855, 285);
  label(Frame3, "Height, Y", 1200, 960, 855, 255);
  Text13 = textBox(Frame3, s.Form4.Text13, 1200, 1200, 855, 285);

  // Events. Text boxes report only what the user types (textEdited), so
  // showing a model value never runs a handler.
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) { s.Form4.Text1 = t.toStdString(); });
  connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (setFolder(FolderBrowser::FolderOf(item))) Dir1_Change();
  });
  connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Text2, &QLineEdit::textEdited, this, [this] { Text2_Change(); });
  connect(Text4, &QLineEdit::textEdited, this, [this] { Text4_Change(); });
  connect(Text10, &QLineEdit::textEdited, this, [this] { Text10_Change(); });
  connect(Text5, &QLineEdit::textEdited, this, [this] { Text5_Change(); });
  connect(Text9, &QLineEdit::textEdited, this, [this] { Text9_Change(); });
  connect(Text6, &QLineEdit::textEdited, this, [this] { Text6_Change(); });
  connect(Text7, &QLineEdit::textEdited, this, [this] { Text7_Change(); });
  connect(Text11, &QLineEdit::textEdited, this, [this] { Text11_Change(); });
  connect(Text12, &QLineEdit::textEdited, this, [this] { Text12_Change(); });
  connect(Text13, &QLineEdit::textEdited, this, [this] { Text13_Change(); });
  connect(Text3, &QLineEdit::textEdited, this, [this] { Text3_Change(); });
  connect(Text8, &QLineEdit::textEdited, this, [this] { Text8_Change(); });
  connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
  connect(Rig, &QCheckBox::clicked, this, [this] { Rig_Click(); });
  connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
}

std::array<QLineEdit*, 7> Form4::rigBoxes() const {
  std::array<QLineEdit*, 7> boxes{};
  boxes[kMastLength] = Text2;
  boxes[kBoomHeight] = Text4;
  boxes[kStepPosition] = Text10;
  boxes[kLuffLength] = Text5;
  boxes[kHeadLength] = Text6;
  boxes[kHeadAngle] = Text7;
  boxes[kFootLength] = Text9;
  return boxes;
}

void Form4::SyncFromState() {
  setWindowTitle(q(s.Form4.Caption));
  showText(Text1, s.Form4.Text1);
  auto boxes = rigBoxes();
  for (int r = 0; r < 7; ++r) showText(boxes[r], s.Form4.RigText[r]);
  if (Option1->isChecked() != s.Form4.Option1 || Option2->isChecked() != s.Form4.Option2) {
    // A design file may clear both options, which an exclusive group cannot show.
    stepGroup_->setExclusive(false);
    Option1->setChecked(s.Form4.Option1);
    Option2->setChecked(s.Form4.Option2);
    stepGroup_->setExclusive(true);
  }
  if (Rig->isChecked() != (s.Form4.Rig != 0)) Rig->setChecked(s.Form4.Rig != 0);
  showText(Text11, s.Form4.Text11);
  showText(Text12, s.Form4.Text12);
  showText(Text13, s.Form4.Text13);
  showText(Label4, s.Form4.Label4);
  showText(Label11, s.Form4.Label11);
  showText(Text3, s.Form4.Text3);
  showText(Text8, s.Form4.Text8);
  if (VScroll2->value() != -s.Form4.VScroll2) {
    QSignalBlocker block(VScroll2);
    VScroll2->setValue(-s.Form4.VScroll2);
  }
  const bool highlight = s.Form4.Shape2Visible;
  if (highlight) {
    TwipPos h = FigureHighlightPos(s.Form4.Shape2Thumbnail);
    Shape2->move(TwipsToPixelsX(h.left), TwipsToPixelsY(h.top));
  }
  Shape2->setVisible(highlight);
}

void Form4::RefreshFileList() {
  QSignalBlocker block(File1);
  File1->clear();
  for (const std::string& name : ListMatching(Folder(), "*.tvl", true)) {
    auto* item = new QListWidgetItem(q(name), File1);
    if (name == s.Form4.SelectedFile) File1->setCurrentItem(item);
  }
}

bool Form4::setFolder(const std::string& path) {
  if (!folders_->SetFolder(path)) return false;
  s.Form4.Folder = Folder();
  return true;
}

void Form4::placeAtBottomRight() {
  const QRect area = ScreenRect(this);
  QSize outer = frameGeometry().size();
  move(area.left() + area.width() - outer.width(), area.top() + area.height() - outer.height());
}

void Form4::closeEvent(QCloseEvent* e) {
  if (!quitting_ && Form_QueryUnload()) e->ignore();
  else e->accept();
}

// --- load, show, done

void Form4::Form_Load() {
  placeAtBottomRight();
  showText(Label3, Folder());
  s.Form4.Label4 = s.DesignerName;
  s.Form4.Label11 = s.HullInfo;
  SyncFromState();
  show();
  // The frame's size is known once shown.
  placeAtBottomRight();
  std::array<DrawingSurface*, kFigureThumbnails> surfaces{};
  for (int k = 0; k < kFigureThumbnails; ++k) surfaces[k] = Picture2[k];
  figures_ = DrawFigureThumbnails(s, surfaces);
  s.SelectedFigure = -1;
  SyncFromState();
}

void Form4::ShowFromFileOpen() {
  SyncFromState();
  placeAtBottomRight();
  show();
  placeAtBottomRight();
  RefreshFileList();
}

void Form4::Command1_Click() {
  if (mainWindow_) CentreOnScreen(*mainWindow_);
  ShowWorkingOn(s);
  s.RepaintMainWindow();
  RefreshFileList();
  hide();
}

// --- design browser

void Form4::Dir1_Change() {
  showText(Label3, Folder());
  RefreshFileList();
}

void Form4::Drive1_Change() {
  if (!folders_->ChooseDrive()) return;
  s.Form4.Folder = Folder();
  Dir1_Change();
}

void Form4::File1_Click() {
  QListWidgetItem* item = File1->currentItem();
  if (!item) return;
  s.Form4.SelectedFile = item->text().toStdString();
  s.Form4.Folder = Folder();
  ReadDesignFile(s, DesignReadForm::OpenDialog);
  SyncFromState();
}

// --- rig and ballast

void Form4::Text2_Change() { SetRigText(s, kMastLength, Text2->text().toStdString()); }
void Form4::Text4_Change() { SetRigText(s, kBoomHeight, Text4->text().toStdString()); }
void Form4::Text10_Change() { SetRigText(s, kStepPosition, Text10->text().toStdString()); }
void Form4::Text5_Change() { SetRigText(s, kLuffLength, Text5->text().toStdString()); }
void Form4::Text9_Change() { SetRigText(s, kFootLength, Text9->text().toStdString()); }
void Form4::Text6_Change() { SetRigText(s, kHeadLength, Text6->text().toStdString()); }
void Form4::Text7_Change() { SetRigText(s, kHeadAngle, Text7->text().toStdString()); }
void Form4::Text11_Change() { SetBallastText(s, 0, Text11->text().toStdString()); }
void Form4::Text12_Change() { SetBallastText(s, 1, Text12->text().toStdString()); }
void Form4::Text13_Change() { SetBallastText(s, 2, Text13->text().toStdString()); }

void Form4::Option1_Click() {
  SetDeckStep(s, true);
  SyncFromState();
}

void Form4::Option2_Click() {
  SetDeckStep(s, false);
  SyncFromState();
}

void Form4::Rig_Click() {
  SetRigShown(s, Rig->isChecked());
  SyncFromState();
}

// --- person figures

void Form4::Picture2_Click(int index) {
  ClickFigureThumbnail(s, index);
  SyncFromState();
}

void Form4::Command5_Click() { FlipFigureV(s); }
void Form4::Command6_Click() { FlipFigureH(s); }
void Form4::Command7_Click() { TurnFigure90(s); }

void Form4::Text3_Change() {
  SetFigureHeightText(s, Text3->text().toStdString());
  SyncFromState();
}

void Form4::Text8_Change() { SetFigureWeightText(s, Text8->text().toStdString()); }

void Form4::VScroll2_Change() {
  SetFigureHeightSpinner(s, -VScroll2->value());
  SyncFromState();
}

}  // namespace tarvel
