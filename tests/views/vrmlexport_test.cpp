#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/SharedState.h"
#include "platform/Files.h"
#include "support/TestPaths.h"
#include "views/VrmlExport.h"

namespace tarvel {
namespace {

// A small hull of two chine lines whose points are simple functions of
// their numbers, with the repaint left out so the points stay as set.
SharedState TwoChineHull() {
  SharedState s;
  s.Hooks.MainWindow = [] {};
  s.ChineCount = 2;
  s.MaxY = 20.0;
  for (int c = 1; c <= 2; ++c)
    for (int p = 1; p <= kChinePoints; ++p) {
      s.ChinePoints[c][p][1] = c == 1 ? 0.0 : 2.0 * p + 0.5;  // keel on the centre line
      s.ChinePoints[c][p][2] = 4.0 * c + 0.25 * p;
      s.ChinePoints[c][p][3] = 10.0 * (p - 1);
    }
  s.ChinePoints[2][5][2] = "12.50";  // a drag leaves values as text
  return s;
}

TEST(VrmlExportTest, FileNameReplacesOnlyTheExtensionOfTheFilesOwnName) {
  struct Case { const char* design; const char* model; };
  const Case cases[] = {
      {"boat.tvl", "boat.wrl"},
      {"  boat.tvl", "boat.wrl"},
      {"/home/u/my.boats/boat.tvl", "/home/u/my.boats/boat.wrl"},
      {"/home/u/my.boats/boat", "/home/u/my.boats/boat.wrl"},
      {"boat", "boat.wrl"},
      {"dory.v2.tvl", "dory.v2.wrl"},
      {"c:\\hulls.old\\skiff.tvl", "c:\\hulls.old\\skiff.wrl"},
  };
  for (const Case& c : cases) EXPECT_EQ(VrmlFileName(c.design), c.model) << c.design;
}

TEST(VrmlExportTest, TwoChineHullMatchesTheGoldenFileByteForByte) {
  SharedState s = TwoChineHull();
  s.DesignFileName = "two.tvl";
  ASSERT_TRUE(VrmlExport(s));
  auto written = ReadFileBytes("two.wrl");
  auto golden = ReadFileBytes(FixturePath("two_chines.wrl"));
  ASSERT_TRUE(written && golden);
  EXPECT_EQ(*written, *golden);
  EXPECT_EQ(ReadFileBytes("default.wrl"), written);
}

// The faces of a model as the index triples of its face lines.
std::vector<std::array<int, 3>> Faces(const std::vector<std::string>& lines) {
  std::vector<std::array<int, 3>> faces;
  for (std::string line : lines) {
    if (!line.ends_with(", -1 ,")) continue;
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream in(line);
    std::array<int, 3> f{};
    in >> f[0] >> f[1] >> f[2];
    EXPECT_TRUE(in) << line;
    faces.push_back(f);
  }
  return faces;
}

// Beyond the two golden files: for any number of chine lines every face is a
// triangle of three different listed points and no listed point is left out.
TEST(VrmlExportTest, EveryFaceJoinsListedPointsAndEveryPointIsUsed) {
  for (int n : {2, 3, kMaxChines}) {
    SCOPED_TRACE(n);
    SharedState s;
    s.ChineCount = n;
    const std::vector<std::string> lines = VrmlLines(s);
    const auto first = std::find(lines.begin(), lines.end(), "      point [");
    ASSERT_NE(first, lines.end());
    const auto last = std::find(first, lines.end(), "      ]");
    ASSERT_NE(last, lines.end());
    const int points = static_cast<int>(last - first) - 1;
    EXPECT_EQ(points, 2 * kChinePoints * n);  // every chine line, both sides

    std::vector<bool> used(points, false);
    for (const auto& f : Faces(lines)) {
      for (int i : f) {
        ASSERT_TRUE(i >= 0 && i < points) << i;
        used[i] = true;
      }
      EXPECT_TRUE(f[0] != f[1] && f[1] != f[2] && f[0] != f[2]) << f[0] << " " << f[1] << " " << f[2];
    }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l == "   IndexedFaceSet {"; }),
              9);
    EXPECT_EQ(lines.back(), "}");
  }
}

// The sample hull as the program starts on it (4 chine lines), through the
// real repaint that fits the chine points.
TEST(VrmlExportTest, SampleHullMatchesTheGoldenFileByteForByte) {
  SharedState s;
  ASSERT_TRUE(VrmlExport(s));
  auto written = ReadFileBytes("default.wrl");
  auto golden = ReadFileBytes(FixturePath("sample_hull.wrl"));
  ASSERT_TRUE(written && golden);
  EXPECT_EQ(*written, *golden);
  // The camera from the transom end (140 in) and MaxY (38 in); chine 2's
  // point 9 is the sampled (83.53, 4.41, 23.64) of the spline fit.
  auto lines = ReadLines("default.wrl");
  ASSERT_TRUE(lines && lines->size() > 28);
  EXPECT_EQ((*lines)[2], "   position 1.78 0.97 3.20");
  EXPECT_EQ((*lines)[7 + 13 + 8], "              2.122 0.112 0.600 ,");
}

TEST(VrmlExportTest, AFailedWriteLeavesTheOldDefaultCopyAlone) {
  ASSERT_TRUE(ReplaceFile("default.wrl", "old\r\n"));
  SharedState s = TwoChineHull();
  s.DesignFileName = "no-such-folder/boat.tvl";
  EXPECT_FALSE(VrmlExport(s));
  EXPECT_EQ(ReadFileBytes("default.wrl"), std::optional<std::string>("old\r\n"));
}

TEST(VrmlExportTest, ExportingTwiceReplacesBothFiles) {
  SharedState s = TwoChineHull();
  s.DesignFileName = "boat.tvl";
  ASSERT_TRUE(VrmlExport(s));
  s.MaxY = 40.0;
  ASSERT_TRUE(VrmlExport(s));
  auto lines = ReadLines("boat.wrl");
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[2], "   position 1.52 1.02 2.74");
  EXPECT_EQ(ReadFileBytes("default.wrl"), ReadFileBytes("boat.wrl"));
}

// A VRML 1.0 reader of another make must accept the exported file whole.
TEST(VrmlExportTest, AThirdPartyReaderAcceptsTheExport) {
  QString reader = QStandardPaths::findExecutable("tovrmlx3d");
  if (reader.isEmpty()) {
    if (std::getenv("TARVEL_NO_VRML_READER")) GTEST_SKIP() << "tovrmlx3d not installed";
    FAIL() << "tovrmlx3d (package view3dscene) is not installed";
  }
  SharedState s;  // the sample hull, 4 chine lines
  s.DesignFileName = "boat.tvl";
  ASSERT_TRUE(VrmlExport(s));
  QProcess run;
  run.start(reader, {"boat.wrl"});
  ASSERT_TRUE(run.waitForFinished(60000));
  const QString out = QString::fromUtf8(run.readAllStandardOutput());
  const QString err = QString::fromUtf8(run.readAllStandardError());
  EXPECT_EQ(run.exitCode(), 0);
  // The reader reports a syntax error as a warning and keeps what it read
  // before it, so a clean run has nothing on its error stream.
  EXPECT_TRUE(err.trimmed().isEmpty()) << err.toStdString();
  EXPECT_EQ(out.count("IndexedFaceSet"), 9);
  EXPECT_EQ(out.count("Material"), 9);
  EXPECT_TRUE(out.contains("PerspectiveCamera"));
  // Every face written survived the reading.
  auto written = ReadLines("boat.wrl");
  ASSERT_TRUE(written);
  EXPECT_EQ(out.count(", -1,"), static_cast<int>(Faces(*written).size()));
}

}  // namespace
}  // namespace tarvel
