// Test entry point: every test in a fresh temporary directory, since the
// program reads and writes in the current one. Built twice: with a headless
// QApplication for the tests of widgets, and with a QCoreApplication (no
// window system) for everything else.
#include <gtest/gtest.h>

#ifdef TARVEL_WIDGET_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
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
#ifdef TARVEL_WIDGET_TESTS
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
  TestApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TempDirPerTest);
  return RUN_ALL_TESTS();
}
