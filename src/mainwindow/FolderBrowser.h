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
  // The browser's handling of its widgets, which calls the window's own
  // handlers: `fileClick` with the name of a file clicked in the file list,
  // `folderChange` once the lists show another folder, chosen in the folder
  // list or as a root in the drive box. A root that cannot be read puts the
  // drive box back on the folder's root and runs nothing. Hung on the
  // widgets once all three are made.
  void Connect(std::function<void(const std::string& name)> fileClick, std::function<void()> folderChange);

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
