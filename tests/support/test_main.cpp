// Test entry point: a headless QApplication, and every test in a fresh
// temporary directory, since the program reads and writes in the current one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

class TempDirPerTest : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    previous_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir_->path());
  }
  void OnTestEnd(const testing::TestInfo&) override {
    QDir::setCurrent(previous_);
    dir_.reset();
  }

 private:
  QString previous_;
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TempDirPerTest);
  return RUN_ALL_TESTS();
}
