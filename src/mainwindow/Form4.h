#pragma once
// The "Open" dialog: a design-file browser, the person-figure panel, the rig
// panel and the ballast panel, with the designer and hull information lines.
// It is created once by the main window and lives for the whole run, shown
// and hidden but never closed. Its control values live in s.Form4; the
// widgets show them (SyncFromState) and forward their events to the model.
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "mainwindow/FolderBrowser.h"
#include "model/SharedState.h"
#include "platform/desktop/DrawingArea.h"
#include "views/PersonFigures.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace tarvel {

class Form4 : public QWidget {
  Q_OBJECT
 public:
  // `mainWindow` is the window that "Done" centres; the dialog is a tool
  // window of its own, not a child of it.
  explicit Form4(SharedState& s, QWidget* mainWindow = nullptr);

  SharedState& s;

  // The load step: bottom-right corner, labels, shown, figure thumbnails.
  void Form_Load();
  // File > Open: shown modeless at the bottom-right corner, file list refreshed.
  void ShowFromFileOpen();
  // Shows the values of s.Form4 in the widgets, without running their handlers.
  void SyncFromState();
  // Lists the "*.tvl" files of the folder list's folder anew.
  void RefreshFileList();

  // The folder the folder list and the file list show.
  const std::string& Folder() const { return folders_.Folder(); }

  // --- handlers
  void Command1_Click();  // "Done"
  void Command5_Click();  // "Flip V"
  void Command6_Click();  // "Flip H"
  void Command7_Click();  // "90"
  // The browser's folder changed, through the folder list or the drive box.
  void Dir1_Change();
  void File1_Click(const std::string& name);
  // Refuses every close request from the frame; true is the cancel flag.
  bool Form_QueryUnload() { return true; }
  void Option1_Click();
  void Option2_Click();
  void Picture2_Click(int index);
  void Rig_Click();
  void Text2_Change();
  void Text4_Change();
  void Text10_Change();
  void Text5_Change();
  void Text9_Change();
  void Text6_Change();
  void Text7_Change();
  void Text11_Change();
  void Text12_Change();
  void Text13_Change();
  void Text3_Change();
  void Text8_Change();
  void VScroll2_Change();

  // --- controls
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;      // design file name
  QListWidget* File1 = nullptr;    // "*.tvl" files of the folder
  QLabel* Label3 = nullptr;        // the folder's path
  QListWidget* Dir1 = nullptr;     // parent and subfolders of the folder
  QLabel* Label2 = nullptr;
  QComboBox* Drive1 = nullptr;     // file-system roots: "/" and the home folder
  QPushButton* Command1 = nullptr;
  QFrame* Line1 = nullptr;
  QGroupBox* Frame1 = nullptr;     // "Figures"
  QGroupBox* Frame2 = nullptr;     // "Rig"
  QGroupBox* Frame3 = nullptr;     // "Ballast"
  QLabel* Label4 = nullptr;        // designer
  QLabel* Label11 = nullptr;       // hull information
  // Rig panel.
  QLineEdit* Text2 = nullptr;      // "Mast Length"
  QLineEdit* Text4 = nullptr;      // "Boom Height"
  QLineEdit* Text10 = nullptr;     // "Step Position"
  QLineEdit* Text5 = nullptr;      // "Luff Length"
  QLineEdit* Text9 = nullptr;      // "Foot Length"
  QLineEdit* Text6 = nullptr;      // "Head Length"
  QLineEdit* Text7 = nullptr;      // "Head Angle"
  QRadioButton* Option1 = nullptr; // "Deck Step"
  QRadioButton* Option2 = nullptr; // "Keel Step"
  QCheckBox* Rig = nullptr;        // "OK"
  // Ballast panel.
  QLineEdit* Text11 = nullptr;     // "Ballast 1, Weight"
  QLineEdit* Text12 = nullptr;     // "Station, X"
  QLineEdit* Text13 = nullptr;     // "Height, Y"
  // Figure panel.
  std::array<DrawingArea*, kFigureThumbnails> Picture2{};
  QFrame* Shape2 = nullptr;        // red frame round the selected thumbnail
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command7 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* Text3 = nullptr;      // height, inches
  QScrollBar* VScroll2 = nullptr;  // height spinner, 78 at the top, 48 at the bottom
  QLabel* Label14 = nullptr;
  QLineEdit* Text8 = nullptr;      // weight, pounds

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildLayout();
  void connectHandlers();
  static TwipBox highlightBox(int thumbnail);
  void placeAtBottomRight();
  std::array<QLineEdit*, 7> rigBoxes() const;

  QWidget* mainWindow_;
  QButtonGroup* stepGroup_ = nullptr;
  FolderBrowser folders_;  // File1, Dir1 and Drive1
  bool quitting_ = false;  // the application is closing every window to quit
  // The figures behind the thumbnails, kept to redraw a thumbnail whose area
  // is resized.
  std::vector<PersonFigure> figures_;
};

}  // namespace tarvel
