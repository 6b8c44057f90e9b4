#include "mainwindow/FolderBrowser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace tarvel {
namespace {

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The browser on a bare window, its handlers counted as the windows hang them.
class FolderBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath("my.boats/old"));
    ASSERT_TRUE(WriteLines("a.tvl", {"x"}));
    ASSERT_TRUE(WriteLines("B.TVL", {"x"}));
    ASSERT_TRUE(WriteLines("c.txt", {"x"}));
    ASSERT_TRUE(WriteLines("my.boats/dory.Tvl", {"x"}));
    here = CurrentDirectory();
  }
  void build() {
    files = browser.MakeFileList(&window, {0, 0, 1500, 1500});
    folders = browser.MakeFolderList(&window, {0, 1500, 1500, 1500});
    drives = browser.MakeDriveBox(&window, {0, 3000, 1500, 300});
    browser.Connect([this](const std::string& name) { clicked.push_back(name); }, [this] { ++folderChanges; });
    browser.Start(here);
    browser.RefreshFileList();
  }
  void activate(int row) { emit folders->itemActivated(folders->item(row)); }

  std::string here;
  QWidget window;
  FolderBrowser browser;
  QListWidget* files = nullptr;
  QListWidget* folders = nullptr;
  QComboBox* drives = nullptr;
  std::vector<std::string> clicked;
  int folderChanges = 0;
};

TEST_F(FolderBrowserTest, ListsTheDesignFilesOfAnyCaseAndTheFolders) {
  build();
  EXPECT_EQ(browser.Folder(), here);
  // Capitals sort before small letters, so B.TVL comes first; c.txt is left out for its extension.
  EXPECT_EQ(items(files), QStringList({"B.TVL", "a.tvl"}));
  EXPECT_EQ(items(folders), QStringList({"..", "my.boats"}));
  ASSERT_EQ(drives->count(), 2);
  EXPECT_EQ(drives->itemText(0), "/");
  EXPECT_EQ(drives->itemText(1), QDir::homePath());
  // The drive box shows the root that holds the folder.
  const bool underHome = here.rfind(QDir::homePath().toStdString() + "/", 0) == 0;
  // A folder under home also lies under "/"; the home entry, at index 1, then wins.
  EXPECT_EQ(drives->currentIndex(), underHome ? 1 : 0);
}

TEST_F(FolderBrowserTest, MovesThroughTheFolderListAndBack) {
  build();
  activate(1);
  EXPECT_EQ(folderChanges, 1);
  EXPECT_EQ(browser.Folder(), here + "/my.boats");
  EXPECT_EQ(items(folders), QStringList({"..", "old"}));
  browser.RefreshFileList();
  EXPECT_EQ(items(files), QStringList({"dory.Tvl"}));

  activate(0);
  EXPECT_EQ(folderChanges, 2);
  EXPECT_EQ(browser.Folder(), here);
}

// A missing folder and a plain file are both refused with false, and the folder list stays as it
// was.
TEST_F(FolderBrowserTest, AFolderThatCannotBeReadChangesNothing) {
  build();
  EXPECT_FALSE(browser.SetFolder(here + "/no such folder"));
  EXPECT_FALSE(browser.SetFolder(here + "/a.tvl"));
  EXPECT_EQ(browser.Folder(), here);
  EXPECT_EQ(items(folders), QStringList({"..", "my.boats"}));
}

TEST_F(FolderBrowserTest, TheDriveBoxGoesToTheRoot) {
  build();
  drives->setCurrentIndex(0);
  // In Qt setCurrentIndex does not emit activated, which marks a user's choice, so the test emits
  // it by hand.
  emit drives->activated(0);
  EXPECT_EQ(folderChanges, 1);
  EXPECT_EQ(browser.Folder(), "/");
  EXPECT_FALSE(items(folders).contains(".."));
}

TEST_F(FolderBrowserTest, AnUnreadableRootLeavesTheFolderAndSetsTheDriveBoxBack) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", "/no/such/home/folder");
  build();
  // Restored before the first ASSERT, which returns from the test when it fails and would leave
  // the false HOME to later tests.
  qputenv("HOME", home);
  ASSERT_EQ(drives->count(), 2);
  ASSERT_EQ(drives->currentIndex(), 0);

  drives->setCurrentIndex(1);
  emit drives->activated(1);
  EXPECT_EQ(folderChanges, 0);
  EXPECT_EQ(browser.Folder(), here);
  // The box had already moved to entry 1; the failed choice must bring it back to the root of the
  // folder still shown.
  EXPECT_EQ(drives->currentIndex(), 0);
}

TEST_F(FolderBrowserTest, ARefreshShowsNewFilesAndKeepsTheSelectedOneCurrent) {
  build();
  ASSERT_TRUE(WriteLines("d.tvl", {"x"}));
  browser.RefreshFileList("a.tvl");
  EXPECT_EQ(items(files), QStringList({"B.TVL", "a.tvl", "d.tvl"}));
  ASSERT_NE(files->currentItem(), nullptr);
  EXPECT_EQ(files->currentItem()->text(), "a.tvl");
  EXPECT_TRUE(clicked.empty());  // a refresh is no click

  emit files->itemClicked(files->item(2));
  EXPECT_EQ(clicked, std::vector<std::string>{"d.tvl"});
}

}  // namespace
}  // namespace tarvel
