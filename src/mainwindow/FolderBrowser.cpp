#include "mainwindow/FolderBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

namespace tarvel {

namespace {

constexpr int kFolderRole = Qt::UserRole;

QString q(const std::string& s) { return QString::fromStdString(s); }

// The folder list's path of a folder: absolute and without "." or "..".
std::string cleanFolder(const std::string& path) {
  return QDir::cleanPath(QFileInfo(q(path)).absoluteFilePath()).toStdString();
}

}  // namespace

FolderBrowser::FolderBrowser(QListWidget* folders, QComboBox* drives) : folders_(folders), drives_(drives) {
  drives_->addItem(QStringLiteral("/"));
  if (QDir::homePath() != QStringLiteral("/")) drives_->addItem(QDir::homePath());
}

void FolderBrowser::Start(const std::string& path) {
  folder_ = cleanFolder(path);
  drives_->setCurrentIndex(driveIndexOf(folder_));
  fillFolderList();
}

bool FolderBrowser::SetFolder(const std::string& path) {
  const std::string folder = cleanFolder(path);
  QFileInfo info(q(folder));
  if (!info.isDir() || !info.isReadable() || !QDir(q(folder)).isReadable()) return false;
  folder_ = folder;
  fillFolderList();
  return true;
}

std::string FolderBrowser::FolderOf(const QListWidgetItem* item) {
  return item->data(kFolderRole).toString().toStdString();
}

bool FolderBrowser::ChooseDrive() {
  if (SetFolder(drives_->currentText().toStdString())) return true;
  QSignalBlocker block(drives_);
  drives_->setCurrentIndex(driveIndexOf(folder_));
  return false;
}

void FolderBrowser::fillFolderList() {
  QSignalBlocker block(folders_);
  folders_->clear();
  QDir dir(q(folder_));
  QDir parent = dir;
  if (parent.cdUp()) {
    auto* up = new QListWidgetItem(QStringLiteral(".."), folders_);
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
    if (folder == root || folder.rfind(root + "/", 0) == 0) return i;
  }
  return 0;
}

}  // namespace tarvel
