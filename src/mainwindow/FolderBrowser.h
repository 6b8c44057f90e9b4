#pragma once
// The design-file browser of the pattern dialog and the Open dialog: the
// "*.tvl" files of a folder in the file list, its parent ("..") and
// subfolders in the folder list, and the file-system roots in the drive box.
// The window owns the widgets and its handlers; this makes the widgets,
// keeps the folder and the three widgets in step and calls the handlers.
#include <functional>
#include <string>

#include "mainwindow/WindowLayout.h"

class QComboBox;
class QListWidget;

namespace tarvel {

class FolderBrowser {
 public:
  // The three widgets, made one by one so that each takes its own place in
  // its window's tab order.
  QListWidget* MakeFileList(QWidget* parent, const TwipBox& at);
  QListWidget* MakeFolderList(QWidget* parent, const TwipBox& at);
  // Filled with the roots: "/" and the home folder.
  QComboBox* MakeDriveBox(QWidget* parent, const TwipBox& at);
  // Hangs the window's handlers on the widgets once all three are made:
  // a click on a file, a move to another folder through the folder list and
  // a choice in the drive box (which calls ChooseDrive itself).
  void Connect(std::function<void()> fileClick, std::function<void()> folderChange,
               std::function<void()> driveChange);

  const std::string& Folder() const { return folder_; }

  // Shows `path` without asking whether it can be read: the first folder.
  void Start(const std::string& path);
  // Moves to `path`; false (nothing changed) when the folder cannot be read.
  bool SetFolder(const std::string& path);
  // Moves to the root the drive box shows; when that root cannot be read,
  // puts the drive box back on the folder's root, without running its
  // handler, and gives false.
  bool ChooseDrive();
  // Lists the folder's "*.tvl" files anew, of any case, with `selected`
  // (when listed) as the current one.
  void RefreshFileList(const std::string& selected = {});

 private:
  void fillFolderList();
  int driveIndexOf(const std::string& folder) const;

  QListWidget* files_ = nullptr;
  QListWidget* folders_ = nullptr;
  QComboBox* drives_ = nullptr;
  std::string folder_;
};

}  // namespace tarvel
