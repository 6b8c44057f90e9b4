#pragma once
// The "Save and Create Patterns" dialog: the design file's name and folder,
// the ten pattern options, the export folder, up to eight frames and the
// design information. Its "Save" is the pattern run. The main window loads
// it on first use and shows it modally; its close box unloads it, which
// writes the options file. The boxes' values live in the shared state
// (s.Form3, the PatternOptions, DesignInfo); the widgets show them
// (SyncFromState) and forward their events to the model.
#include <QDialog>

#include <functional>
#include <string>

#include "mainwindow/FolderBrowser.h"
#include "model/SharedState.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvel {

class Form3 : public QDialog {
  Q_OBJECT
 public:
  explicit Form3(SharedState& s, QWidget* parent = nullptr);
  ~Form3() override;

  SharedState& s;

  // Load step: centred, the folder's path, the options file, the export
  // folder, the focus on "Save". It does not show the dialog.
  void Form_Load();
  // Unload step: writes the options file. The dialog is then unloaded and
  // its opener makes a new one when it needs it again.
  void Form_Unload();
  bool Loaded() const { return loaded_; }

  // Shows the state's values in the widgets, without running their handlers.
  void SyncFromState();
  // Lists the "*.tvl" files of the folder list's folder anew.
  void RefreshFileList();
  const std::string& Folder() const { return folders_.Folder(); }

  // The nesting window's unload, which a run with "Expansions" asks for.
  std::function<void()> UnloadNestingWindow;

  // --- handlers
  void Command1_Click();  // "Save": the pattern run
  void Command2_Click();  // "Cancel"
  void Command3_Click();  // "Now"
  void Form_KeyPress(int key);   // Esc (27) anywhere: "Cancel"
  void Text1_KeyPress(int key);  // Enter (13) in the name box: "Save"
  void Form_GotFocus();
  // The browser's folder changed, through the folder list or the drive box.
  void Dir1_Change();
  void File1_Click(const std::string& name);
  void FrameText_Change(int index);
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Text5_Change();
  void Text6_Change();

  // --- controls
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;     // design file name
  QListWidget* File1 = nullptr;   // "*.tvl" files of the folder
  QPushButton* Command1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;       // the folder's path
  QListWidget* Dir1 = nullptr;    // parent and subfolders of the folder
  QLabel* Label4 = nullptr;
  QComboBox* Drive1 = nullptr;    // file-system roots: "/" and the home folder
  QPushButton* Command2 = nullptr;
  QFrame* Line1 = nullptr;
  QCheckBox* Check1 = nullptr;    // "Expansions"
  QCheckBox* Check2 = nullptr;    // "2x4 Spar"
  QCheckBox* Check3 = nullptr;    // "HPGL"
  QCheckBox* Check4 = nullptr;    // "DXF"
  QCheckBox* Check5 = nullptr;    // "Text"
  QCheckBox* Check6 = nullptr;    // "Half Frames"
  QCheckBox* Check7 = nullptr;    // "Stem (BH 0)"
  QCheckBox* Check8 = nullptr;    // "Soles"
  QCheckBox* Check9 = nullptr;    // "Deck"
  QCheckBox* Check10 = nullptr;   // "Keel"
  QLabel* Label5 = nullptr;
  QLineEdit* Text6 = nullptr;     // export folder
  QLabel* Label6 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* FrameLabel[8] = {};     // Label7 .. Label14, "1." .. "8."
  QLineEdit* FrameText[8] = {};   // frame stations, inches
  QGroupBox* Frame1 = nullptr;    // "Information"
  QLineEdit* Text2 = nullptr;     // "Designer"
  QLineEdit* Text3 = nullptr;     // "Hull Info"
  QLineEdit* Text4 = nullptr;     // "email/URL"
  QPushButton* Command3 = nullptr;
  QLineEdit* Text5 = nullptr;     // date

 public slots:
  void reject() override { Command2_Click(); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildLayout();
  void connectHandlers();

  FolderBrowser folders_;  // File1, Dir1 and Drive1
  bool loaded_ = false;
};

}  // namespace tarvel
