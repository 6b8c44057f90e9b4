#pragma once
// What the export tests share: a pattern run's files in the current
// directory, a recorder of the progress texts, and the third-party readers
// that check the exports.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "development/LevelPanels.h"
#include "development/ProgressRecorder.h"
#include "development/PanelDevelopment.h"
#include "development/StripFile.h"
#include "model/ChinePoints.h"
#include "platform/Files.h"
#include "support/TestPaths.h"

namespace tarvel::testing {

inline std::vector<std::string> FileLines(const std::string& file) {
  return ReadLines(file).value_or(std::vector<std::string>{});
}

inline int CountOf(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l == text;
  return n;
}

// The strips between neighbouring chine lines of the repainted hull.
[[nodiscard]] inline ::testing::AssertionResult WriteChineStrips(SharedState& s) {
  RunModelRepaint(s);
  for (int i = 1; i < s.Chines(); ++i) {
    const std::string strip = "chine" + std::to_string(i) + ".tri";
    if (!WriteStripFile(strip, ChineLine(s, i), ChineLine(s, i + 1)))
      return ::testing::AssertionFailure() << strip << " was not written";
  }
  return ::testing::AssertionSuccess();
}

// The developed and levelled chine panels of the sample hull, a bulkhead, a
// transom and the sheet: the pattern files a run leaves for the exports.
// Lettered panels take the shipped font. A test stops on a failure only
// through the caller's ASSERT_TRUE, hence the result.
[[nodiscard]] inline ::testing::AssertionResult WriteSampleRun(SharedState& s, bool lettered = false) {
  s.Text = lettered ? 1 : 0;
  if (lettered && !CopyFile(SourcePath("share/rundle.fnt"), "rundle.fnt"))
    return ::testing::AssertionFailure() << "the shipped font was not copied";
  if (auto strips = WriteChineStrips(s); !strips) return strips;
  ExpandPanels(s);
  LevelPanels(s);
  const std::pair<const char*, const char*> parts[] = {
      {"bulkhead.vq", "bhead1.vq"}, {"bulkhead.vq", "transom.vq"}, {"4x8.vq", "4x8.vq"}};
  for (const auto& [fixture, copy] : parts)
    if (!CopyFile(FixturePath(fixture), copy)) return ::testing::AssertionFailure() << copy << " was not copied";
  return ::testing::AssertionSuccess();
}

// Runs a program; nullopt when it is not installed.
struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output and error together
};
inline std::optional<ToolRun> RunTool(const QString& program, const QStringList& args) {
  const QString path = program.startsWith('/') ? program : QStandardPaths::findExecutable(program);
  if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.setStandardInputFile(QProcess::nullDevice());
  run.start(path, args);
  if (!run.waitForFinished(60000)) return ToolRun{};
  return ToolRun{run.exitCode(), run.readAll().toStdString()};
}

}  // namespace tarvel::testing
