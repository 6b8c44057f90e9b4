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
#include <QTimer>

#include <utility>

#include "mainwindow/Application.h"
#include "mainwindow/FolderBrowser.h"
#include "mainwindow/WindowLayout.h"
#include "model/Controls.h"
#include "model/DesignFile.h"
#include "platform/Files.h"
#include "platform/QtText.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/Twips.h"

namespace tarvel {

namespace {

// Closes the dialog when the application quits, which closes every window
// first; any other close request is refused.
class QuitWatcher : public QObject {
 public:
  // Keeps a reference to the dialog's own flag, so closeEvent sees the change at once. The dialog
  // is the watcher's parent and deletes it.
  explicit QuitWatcher(bool& quitting, QObject* parent) : QObject(parent), quitting_(quitting) {}
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (obj == qApp && e->type() == QEvent::Quit) {
      quitting_ = true;
      // A quit that another window cancels leaves the dialog refusing again.
      QTimer::singleShot(0, this, [this] { quitting_ = false; });
    }
    // The event is only observed. Returning true would swallow it, and the application would not
    // go on to close its windows and quit.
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
  setFont(DesignFont(true));
  setFixedSize(TwipsToPixelsX(9600), TwipsToPixelsY(6915));

  buildLayout();
  connectHandlers();

  folders_.Start(s.Form4.Folder.empty() ? CurrentDirectory() : s.Form4.Folder);
  Dir1_Change();
  SyncFromState();
}

void Form4::buildLayout() {
  Label1 = MakeLabel(this, "Label1", "File Name:", {240, 120, 2175, 255});
  Text1 = MakeTextBox(this, "Text1", s.Form4.Text1, {240, 360, 2175, 285});
  File1 = folders_.MakeFileList(this, {240, 720, 2175, 2955});
  Label3 = MakeLabel(this, "Label3", "Path:", {240, 3840, 2175, 255});
  Dir1 = folders_.MakeFolderList(this, {240, 4080, 2175, 1380});
  Label2 = MakeLabel(this, "Label2", "Drives:", {240, 5640, 2175, 255});
  Drive1 = folders_.MakeDriveBox(this, {240, 5880, 2175, 315});
  Command1 = MakeButton(this, "Command1", "Done", {240, 6360, 2175, 375});
  Line1 = MakeVerticalLine(this, "Line1", {2640 - 30, 120, 60, 6600});

  Frame1 = MakeFrame(this, "Frame1", "Figures", {2880, 120, 4335, 3135});
  Frame2 = MakeFrame(this, "Frame2", "Rig", {2880, 3360, 4335, 2535});
  Frame3 = MakeFrame(this, "Frame3", "Ballast", {7320, 120, 2175, 5775});

  QFont regular = font();
  regular.setBold(false);
  Label4 = MakeLabel(this, "Label4", "", {2880, 6120, 6615, 255});
  Label11 = MakeLabel(this, "Label11", "", {2880, 6480, 6615, 255});
  Label4->setFont(regular);
  Label11->setFont(regular);

  // Figures: the highlight lies under the thumbnails, so only its border shows.
  Shape2 = MakeOutline(Frame1, "Shape2", Rgb{255, 0, 0}, 2, highlightBox(0));
  Shape2->hide();
  for (int k = 0; k < kFigureThumbnails; ++k) {
    const TwipPos p = FigureThumbnailPos(k);
    Picture2[k] = MakeDrawingArea(Frame1, QStringLiteral("Picture2_%1").arg(k), {double(p.left), double(p.top), 735, 735});
  }
  Command5 = MakeButton(Frame1, "Command5", "Flip V", {2880, 360, 735, 375});
  Command6 = MakeButton(Frame1, "Command6", "Flip H", {2880, 840, 735, 375});
  Command7 = MakeButton(Frame1, "Command7", "90", {2880, 1320, 735, 375});
  Label5 = MakeLabel(Frame1, "Label5", "Height", {3000, 1920, 735, 255});
  Text3 = MakeTextBox(Frame1, "Text3", s.Form4.Text3, {3000, 2160, 735, 285});
  VScroll2 = MakeSpinner(Frame1, "VScroll2", kFigureSpinnerTop, kFigureSpinnerBottom, s.Form4.VScroll2,
                         {3840, 480, 255, 2415});
  Label14 = MakeLabel(Frame1, "Label14", "Weight", {3000, 2520, 735, 255});
  Text8 = MakeTextBox(Frame1, "Text8", s.Form4.Text8, {3000, 2760, 735, 285});

  // Rig: each box sits 240 twips under its caption.
  struct RigPlace {
    const char* caption;
    QLineEdit** box;
    const char* name;
    double left, top;
  };
  const RigPlace rig[] = {
      {"Mast Length", &Text2, "Text2", 240, 360},   {"Boom Height", &Text4, "Text4", 1560, 360},
      {"Step Position", &Text10, "Text10", 2880, 360}, {"Luff Length", &Text5, "Text5", 240, 1080},
      {"Foot Length", &Text9, "Text9", 1560, 1080}, {"Head Length", &Text6, "Text6", 240, 1800},
      {"Head Angle", &Text7, "Text7", 1560, 1800},
  };
  for (const RigPlace& r : rig) {
    MakeLabel(Frame2, {}, r.caption, {r.left, r.top, 1215, 255});
    *r.box = MakeTextBox(Frame2, r.name, "", {r.left, r.top + 240, 1215, 285});
  }
  Option1 = MakeOption(Frame2, "Option1", "Deck Step", {2880, 960, 1215, 255});
  Option2 = MakeOption(Frame2, "Option2", "Keel Step", {2880, 1200, 1215, 255});
  stepGroup_ = new QButtonGroup(this);
  stepGroup_->addButton(Option1);
  stepGroup_->addButton(Option2);
  Rig = MakeCheckBox(Frame2, "Rig", "OK", {3360, 2040, 735, 255});

  // Ballast.
  MakeLabel(Frame3, {}, "Ballast 1, Weight", {120, 240, 1935, 255});
  Text11 = MakeTextBox(Frame3, "Text11", s.Form4.Text11, {120, 480, 1935, 285});
  MakeLabel(Frame3, {}, "Station, X", {120, 960, 855, 255});
  Text12 = MakeTextBox(Frame3, "Text12", s.Form4.Text12, {120, 1200, 855, 285});
  MakeLabel(Frame3, {}, "Height, Y", {1200, 960, 855, 255});
  Text13 = MakeTextBox(Frame3, "Text13", s.Form4.Text13, {1200, 1200, 855, 285});
}

void Form4::connectHandlers() {
  OnTextEdited(Text1, this, [this](const QString& t) { s.Form4.Text1 = t.toStdString(); });
  folders_.Connect([this](const std::string& name) { File1_Click(name); }, [this] { Dir1_Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  for (int k = 0; k < kFigureThumbnails; ++k) {
    Picture2[k]->onClick = [this, k] { Picture2_Click(k); };
    Picture2[k]->onPaint = [this, k] {
      if (k < static_cast<int>(figures_.size())) DrawFigureThumbnail(*Picture2[k], figures_[k]);
    };
  }
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  const std::pair<QLineEdit*, void (Form4::*)()> boxes[] = {
      {Text2, &Form4::Text2_Change},   {Text4, &Form4::Text4_Change},   {Text10, &Form4::Text10_Change},
      {Text5, &Form4::Text5_Change},   {Text9, &Form4::Text9_Change},   {Text6, &Form4::Text6_Change},
      {Text7, &Form4::Text7_Change},   {Text11, &Form4::Text11_Change}, {Text12, &Form4::Text12_Change},
      {Text13, &Form4::Text13_Change}, {Text3, &Form4::Text3_Change},   {Text8, &Form4::Text8_Change},
  };
  for (const auto& entry : boxes) {
    const auto handler = entry.second;
    OnTextEdited(entry.first, this, [this, handler](const QString&) { (this->*handler)(); });
  }
  connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
  connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
  connect(Rig, &QCheckBox::clicked, this, [this] { Rig_Click(); });
  connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
}

TwipBox Form4::highlightBox(int thumbnail) {
  const TwipPos h = FigureHighlightPos(thumbnail);
  return {double(h.left), double(h.top), 855, 855};
}

// Puts each box at the index its value has in s.Form4.RigText. The box numbers do not follow that
// order, so the constants are what pairs them; an index without a box would stay null and break
// the loop in SyncFromState.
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
  ShowTitle(this, s.Form4.Caption);
  ShowText(Text1, s.Form4.Text1);
  ShowText(Label3, Folder());
  auto boxes = rigBoxes();
  for (int r = 0; r < 7; ++r) ShowText(boxes[r], s.Form4.RigText[r]);
  ShowOptions(stepGroup_, {s.Form4.Option1, s.Form4.Option2});
  ShowChecked(Rig, s.Form4.Rig != 0);
  ShowText(Text11, s.Form4.Text11);
  ShowText(Text12, s.Form4.Text12);
  ShowText(Text13, s.Form4.Text13);
  ShowText(Label4, s.Form4.Label4);
  ShowText(Label11, s.Form4.Label11);
  ShowText(Text3, s.Form4.Text3);
  ShowText(Text8, s.Form4.Text8);
  ShowValue(VScroll2, -s.Form4.VScroll2);
  if (s.Form4.Shape2Visible) Place(Shape2, highlightBox(s.Form4.Shape2Thumbnail));
  ShowVisible(Shape2, s.Form4.Shape2Visible);
}

void Form4::RefreshFileList() { folders_.RefreshFileList(s.Form4.SelectedFile); }

void Form4::placeAtBottomRight() {
  const QRect area = ScreenRect(this);
  // The frame counts too, or the title bar and borders would push the window past the screen's
  // edge. With an area 1920 wide starting at 0 and a window 700 wide outside, the left edge lands
  // at 1220.
  QSize outer = frameGeometry().size();
  move(area.left() + area.width() - outer.width(), area.top() + area.height() - outer.height());
}

void Form4::closeEvent(QCloseEvent* e) {
  // Form_QueryUnload always answers true, so quitting_ alone decides. While the application quits
  // the close must be accepted, because a refusing window would stop the quit.
  if (!quitting_ && Form_QueryUnload()) e->ignore();
  else e->accept();
}

// --- load, show, done

void Form4::Form_Load() {
  placeAtBottomRight();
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

// Shows the window again without repeating Form_Load: the figures and the two information lines
// are kept as they are, and only the widgets and the file list are brought up to date.
void Form4::ShowFromFileOpen() {
  SyncFromState();
  placeAtBottomRight();
  show();
  placeAtBottomRight();
  RefreshFileList();
}

// The chosen design is already in the state by now. The window is hidden, not closed, since
// closeEvent would refuse a close.
void Form4::Command1_Click() {
  if (mainWindow_) CentreOnScreen(*mainWindow_);
  ShowWorkingOn(s);
  s.RepaintMainWindow();
  RefreshFileList();
  hide();
}

// --- design browser

void Form4::Dir1_Change() {
  s.Form4.Folder = Folder();
  RefreshFileList();
  SyncFromState();
}

void Form4::File1_Click(const std::string& name) {
  s.Form4.SelectedFile = name;
  s.Form4.Folder = Folder();
  ReadDesignFile(s, DesignReadForm::OpenDialog);
  SyncFromState();
}

// --- rig and ballast

void Form4::Text2_Change() { SetRigText(s, kMastLength, Text2->text().toStdString()); }
// The rig handlers differ only in the index they pass, which must name the same box as in
// rigBoxes.
void Form4::Text4_Change() { SetRigText(s, kBoomHeight, Text4->text().toStdString()); }
void Form4::Text10_Change() { SetRigText(s, kStepPosition, Text10->text().toStdString()); }
void Form4::Text5_Change() { SetRigText(s, kLuffLength, Text5->text().toStdString()); }
void Form4::Text9_Change() { SetRigText(s, kFootLength, Text9->text().toStdString()); }
void Form4::Text6_Change() { SetRigText(s, kHeadLength, Text6->text().toStdString()); }
void Form4::Text7_Change() { SetRigText(s, kHeadAngle, Text7->text().toStdString()); }
// Ballast fields are numbered 0 for the weight, 1 for the station and 2 for the height.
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
  // Qt has already toggled the box when clicked arrives, so isChecked gives the new state.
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

// The height has two controls, this box and the spinner. Each handler syncs after its change so
// that the other control follows.
void Form4::Text3_Change() {
  SetFigureHeightText(s, Text3->text().toStdString());
  SyncFromState();
}

void Form4::Text8_Change() { SetFigureWeightText(s, Text8->text().toStdString()); }

void Form4::VScroll2_Change() {
  // Undoes the negation made for display: a bar at -66 sets a height of 66.
  SetFigureHeightSpinner(s, -VScroll2->value());
  SyncFromState();
}

}  // namespace tarvel
