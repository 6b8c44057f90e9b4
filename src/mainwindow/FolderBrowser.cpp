#include "mainwindow/FolderBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/Files.h"
#include "platform/QtText.h"

namespace tarvel {

namespace {

constexpr int kFolderRole = Qt::UserRole;

// The folder list's path of a folder: absolute and without "." or "..".
std::string cleanFolder(const std::string& path) {
  return QDir::cleanPath(QFileInfo(q(path)).absoluteFilePath()).toStdString();
}

}  // namespace

QListWidget* FolderBrowser::MakeFileList(QWidget* parent, const TwipBox& at) {
  files_ = new QListWidget(parent);
  files_->setObjectName(QStringLiteral("File1"));
  Place(files_, at);
  return files_;
}

QListWidget* FolderBrowser::MakeFolderList(QWidget* parent, const TwipBox& at) {
  folders_ = new QListWidget(parent);
  folders_->setObjectName(QStringLiteral("Dir1"));
  Place(folders_, at);
  return folders_;
}

QComboBox* FolderBrowser::MakeDriveBox(QWidget* parent, const TwipBox& at) {
  drives_ = new QComboBox(parent);
  drives_->setObjectName(QStringLiteral("Drive1"));
  Place(drives_, at);
  drives_->addItem(QStringLiteral("/"));
  // A home folder of "/" would repeat the first entry, so it is left out.
  if (QDir::homePath() != QStringLiteral("/")) drives_->addItem(QDir::homePath());
  return drives_;
}

void FolderBrowser::Connect(std::function<void(const std::string& name)> fileClick,
                            std::function<void()> folderChange) {
  QObject::connect(files_, &QListWidget::itemClicked, files_,
                   [fileClick](const QListWidgetItem* item) { fileClick(item->text().toStdString()); });
  QObject::connect(folders_, &QListWidget::itemActivated, folders_, [this, folderChange](QListWidgetItem* item) {
    if (SetFolder(item->data(kFolderRole).toString().toStdString())) folderChange();
  });
  QObject::connect(drives_, &QComboBox::activated, drives_, [this, folderChange] {
    if (ChooseDrive()) folderChange();
  });
}

void FolderBrowser::Start(const std::string& path) {
  folder_ = cleanFolder(path);
  drives_->setCurrentIndex(driveIndexOf(folder_));
  fillFolderList();
}

bool FolderBrowser::SetFolder(const std::string& path) {
  const std::string folder = cleanFolder(path);
  QFileInfo info(q(folder));
  // The tests come before folder_ is touched, so a refused path leaves the folder and its list as
  // they were.
  if (!info.isDir() || !info.isReadable() || !QDir(q(folder)).isReadable()) return false;
  folder_ = folder;
  fillFolderList();
  return true;
}

bool FolderBrowser::ChooseDrive() {
  if (SetFolder(drives_->currentText().toStdString())) return true;
  QSignalBlocker block(drives_);
  drives_->setCurrentIndex(driveIndexOf(folder_));
  return false;
}

void FolderBrowser::RefreshFileList(const std::string& selected) {
  // Clearing and selecting would otherwise send selection signals as though the user had picked a
  // file.
  QSignalBlocker block(files_);
  files_->clear();
  for (const std::string& name : ListMatching(folder_, "*.tvl", true)) {
    auto* item = new QListWidgetItem(q(name), files_);
    if (name == selected) files_->setCurrentItem(item);
  }
}

void FolderBrowser::fillFolderList() {
  QSignalBlocker block(folders_);
  folders_->clear();
  QDir dir(q(folder_));
  QDir parent = dir;
  // cdUp fails at the file-system root, so no ".." entry appears there.
  if (parent.cdUp()) {
    auto* up = new QListWidgetItem(QStringLiteral(".."), folders_);
    // The item carries the full path, because its text ".." does not say where it leads.
    up->setData(kFolderRole, parent.absolutePath());
  }
  const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : subfolders) {
    auto* item = new QListWidgetItem(name, folders_);
    item->setData(kFolderRole, dir.absoluteFilePath(name));
  }
}

// The home folder lies under "/", so the last root that holds the folder wins.
int FolderBrowser::driveIndexOf(const std::string& folder) const {
  for (int i = drives_->count() - 1; i > 0; --i) {
    const std::string root = drives_->itemText(i).toStdString();
    // The added slash keeps a root from matching a longer sibling name: "/home/me" holds
    // "/home/me/boats" but not "/home/menu". Entry 0, "/", is not tested, as it is the answer when
    // no other root fits.
    if (folder == root || folder.rfind(root + "/", 0) == 0) return i;
  }
  return 0;
}

}  // namespace tarvel
