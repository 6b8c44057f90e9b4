#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <string>

#include "platform/Files.h"
#include "platform/desktop/DesktopPrograms.h"

using namespace tarvel;

namespace {

// Puts a launcher of the test's own first on the search path: a script that
// notes its arguments, one a line, then runs `body`.
class FakeLauncher {
 public:
  explicit FakeLauncher(const std::string& body) : oldPath_(qgetenv("PATH")) {
    const std::string folder = JoinPath(CurrentDirectory(), "bin");
    QDir().mkpath(QString::fromStdString(folder));
    const std::string script = JoinPath(folder, "xdg-open");
    QFile f(QString::fromStdString(script));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + JoinPath(CurrentDirectory(), "args") +
             "'\n" + body + "\n")
                .c_str());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QByteArray::fromStdString(folder) + ":" + oldPath_);
  }
  ~FakeLauncher() { qputenv("PATH", oldPath_); }
  std::string Arguments() const { return ReadFileBytes("args").value_or("(not run)"); }

 private:
  QByteArray oldPath_;
};

}  // namespace

TEST(DesktopProgramStarter, TheLaunchersAnswerDecides) {
  struct Case {
    const char* what;
    const char* body;
    bool opened;
  };
  const Case cases[] = {
      {"a program opened the file", "exit 0", true},
      {"no program is registered for the file", "echo 'no method available' >&2; exit 3", false},
      {"the launcher failed", "kill -9 $$", false},
      {"the launcher runs the program itself and stays", "exec /bin/sleep 5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeLauncher launcher(c.body);
    DesktopProgramStarter starter(300);
    const std::string file = JoinPath(CurrentDirectory(), "my nest; $(x).txt");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(starter.OpenDocument(file), c.opened);
    // The save never waits for the program itself.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(launcher.Arguments(), file + "\n");
  }
}
