#pragma once
// The folder list and drive box of a design-file browser: the folder they
// show, its parent ("..") and subfolders in the list, and the file-system
// roots in the drive box. The window owns the widgets and its handlers; this
// keeps the folder and the two widgets in step.
#include <string>

class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace tarvel {

class FolderBrowser {
 public:
  // Fills `drives` with the roots: "/" and the home folder.
  FolderBrowser(QListWidget* folders, QComboBox* drives);

  const std::string& Folder() const { return folder_; }

  // Shows `path` without asking whether it can be read: the first folder.
  void Start(const std::string& path);
  // Moves to `path`; false (nothing changed) when the folder cannot be read.
  bool SetFolder(const std::string& path);

  // The folder an item of the folder list stands for.
  static std::string FolderOf(const QListWidgetItem* item);
  // Moves to the root the drive box shows; when that root cannot be read,
  // puts the drive box back on the folder's root, without running its
  // handler, and gives false.
  bool ChooseDrive();

 private:
  void fillFolderList();
  int driveIndexOf(const std::string& folder) const;

  QListWidget* folders_;
  QComboBox* drives_;
  std::string folder_;
};

}  // namespace tarvel
