#include "model/PlotterScale.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/Files.h"

namespace tarvel {
namespace {

// The root-drive calibration file is looked for in this folder of the test's
// own directory instead of "/".
const char* const kRoot = "root";

struct Files {
  const char* root;    // "zelxp.dat" at the root, nullptr for none
  const char* zel32;   // "zel32.dat" in the current directory
  const char* zeldrin; // "zeldrin.dat" in the current directory
};

void put(const std::string& path, const char* bytes) {
  if (!bytes) return;
  ASSERT_TRUE(ReplaceFile(path, bytes));
}

TEST(PlotterScaleTest, CalibrationCases) {
  struct Case {
    const char* name;
    Files files;
    double x, y;
  };
  const Case cases[] = {
      {"no file anywhere", {nullptr, nullptr, nullptr}, 500, 500},
      {"two lines", {nullptr, "1016\r\n1016\r\n", nullptr}, 1016, 1016},
      {"negative counts as its size", {nullptr, "1016\r\n-1016\r\n", nullptr}, 1016, 1016},
      {"zero counts as 500", {nullptr, "0\r\n400\r\n", nullptr}, 500, 400},
      {"one number", {nullptr, "1016\r\n", nullptr}, 1016, 500},
      {"one line with a comma", {nullptr, " 400 , 1016\r\n", nullptr}, 400, 1016},
      {"empty first item of a line", {nullptr, ",400\r\n", nullptr}, 500, 400},
      {"no number", {nullptr, "abc\r\n250\r\n", nullptr}, 500, 250},
      {"exponent form", {nullptr, "1.016E+03\n4E2", nullptr}, 1016, 400},
      {"blank lines hold no item", {nullptr, "\r\n300\r\n\r\n200\r\n", nullptr}, 300, 200},
      {"empty file", {nullptr, "", nullptr}, 500, 500},
      {"root file wins over zel32", {"1200\r\n1300\r\n", "1016\r\n1016\r\n", nullptr}, 1200, 1300},
      {"zel32 wins over zeldrin", {nullptr, "700\r\n800\r\n", "900\r\n950\r\n"}, 700, 800},
      {"zeldrin alone", {nullptr, nullptr, "900\r\n950\r\n"}, 900, 950},
      {"an empty first file still wins", {"", "1016\r\n1016\r\n", nullptr}, 500, 500},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(QDir().mkpath(kRoot));
    for (const char* name : {"root/zelxp.dat", "zel32.dat", "zeldrin.dat"}) DeleteFile(name);
    put("root/zelxp.dat", c.files.root);
    put("zel32.dat", c.files.zel32);
    put("zeldrin.dat", c.files.zeldrin);
    SharedState s;
    // Values a pattern step left behind must not survive a load.
    s.PlotterScaleX = 125;
    s.PlotterScaleY = -3;
    LoadPlotterScale(s, kRoot);
    EXPECT_EQ(s.PlotterScaleX.Num(), c.x) << c.name;
    EXPECT_EQ(s.PlotterScaleY.Num(), c.y) << c.name;
  }
}

TEST(PlotterScaleTest, DefaultSearchLooksAtTheSystemRoot) {
  // Without an override the root file is "zelxp.dat" at the root of the
  // system drive; with none there, the current directory's file is read.
  if (FileExists(JoinPath(SystemRoot(), "zelxp.dat"))) GTEST_SKIP() << "a calibration file sits at the root";
  ASSERT_TRUE(ReplaceFile("zeldrin.dat", "640\r\n480\r\n"));
  SharedState s;
  LoadPlotterScale(s);
  EXPECT_EQ(s.PlotterScaleX.Num(), 640);
  EXPECT_EQ(s.PlotterScaleY.Num(), 480);
}

}  // namespace
}  // namespace tarvel
