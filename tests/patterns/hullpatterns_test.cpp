/*
 * Runs the whole pattern job and checks what it leaves on disk. PatternRun takes its options and
 * frame texts from a SharedState, writes patterns, design files and the hull drawing into the
 * current directory, and puts the exported copies under ExportPath. WriteHullPatterns is also
 * called directly, to watch the status texts when no font is present. The files are found by
 * relative name, so the current directory is shared state that a test must set up before the run.
 * The last test passes the exports through outside readers and is skipped where those are not
 * installed.
 */
#include "patterns/HullPatterns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <sstream>

#include "development/ExportFixture.h"
#include "development/PenPlot.h"
#include "development/ProgressRecorder.h"
#include "patterns/PatternDialog.h"
#include "patterns/PatternRun.h"
#include "platform/Files.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

std::set<std::string> FilesIn(const std::string& folder) {
  // The export folder "out" lies in the listed directory but is not among the expected names, so
  // this relies on ListMatching returning files without folders.
  const std::vector<std::string> names = ListMatching(folder, "*");
  return {names.begin(), names.end()};
}

struct Options {
  int stem, deck, keel, soles, hpgl, dxf;
};

// A whole run on the sample hull leaves exactly the files of its options.
TEST(HullPatterns, AWholeRunWritesTheFileSetOfItsOptions) {
  const std::string top = CurrentDirectory();
  int cases = 0;
  for (const Options& o : {Options{0, 0, 0, 0, 0, 0}, Options{1, 1, 1, 1, 1, 1}, Options{1, 0, 1, 0, 0, 1},
                           Options{0, 1, 0, 1, 1, 0}}) {
    SCOPED_TRACE(std::to_string(o.stem) + std::to_string(o.deck) + std::to_string(o.keel) + std::to_string(o.soles) +
                 std::to_string(o.hpgl) + std::to_string(o.dxf));
    // Each case in a folder of its own.
    ASSERT_TRUE(SetCurrentDirectory(top));
    const std::string folder = "case" + std::to_string(++cases);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder + "/out")));
    ASSERT_TRUE(SetCurrentDirectory(folder));
    SharedState s;
    s.RepaintMainWindow();
    s.Text = 0;
    s.Stem = o.stem;
    s.Deck = o.deck;
    s.Keel = o.keel;
    s.Soles = o.soles;
    s.HPGL = o.hpgl;
    s.DXF = o.dxf;
    s.ExportPath = "out/";
    SetDesignNameText(s, "boat");
    SetFrameText(s, 2, "70");
    PatternRun(s, PatternRunWindows{});

    // These files appear even when all six options are 0. Box index 2 holds the only station,
    // hence frame3.
    std::set<std::string> expected = {"boat.tvl", "default.tvl", "boat.DXF", "handplot.txt", "temp",
                                      "bhead1.vq", "bhead2.vq", "bhead3.vq", "frame3.vq", "transom.vq", "4x8.vq"};
    // A plate lies between two neighbouring chine lines, so there is one fewer than there are
    // lines: four lines give chine1 to chine3, each as .tri and .vq.
    for (int i = 1; i < s.Chines(); ++i)
      for (const char* ext : {".tri", ".vq"}) expected.insert("chine" + std::to_string(i) + ext);
    if (o.stem) expected.insert("stem.vq");
    std::vector<std::string> strips;
    if (o.deck) strips.push_back("deck");
    if (o.keel) strips.push_back("keel");
    if (o.soles) strips.insert(strips.end(), {"sole1", "sole2"});
    for (const std::string& strip : strips)
      for (const char* ext : {".tri", ".vq"}) expected.insert(strip + ext);
    EXPECT_EQ(FilesIn("."), expected);

    std::set<std::string> exports;
    // The expected exports come from the program's own list, one .plt and one .dxf per pattern
    // according to the options. With both options off the folder must stay empty.
    for (const std::string& pattern : PatternFileList(s, true)) {
      const std::string base = pattern.substr(0, pattern.find('.'));
      if (o.hpgl) exports.insert(base + ".plt");
      if (o.dxf) exports.insert(base + ".dxf");
    }
    EXPECT_EQ(FilesIn("out"), exports);
    // A sheet missing from both PatternFileList and the exports would pass the comparison above,
    // so 4x8 is checked by name.
    EXPECT_EQ(std::count(exports.begin(), exports.end(), "4x8.plt"), o.hpgl);
  }
  // The current directory belongs to the process, so it is put back for whatever runs next.
  ASSERT_TRUE(SetCurrentDirectory(top));
}

// Every label of a run without the font shows the missing font once.
TEST(HullPatterns, WithoutTheFontEachLabelSaysSoAndThePatternsStayWhole) {
  SharedState s;
  s.RepaintMainWindow();
  // The recorder keeps the whole sequence of status texts, which the count and the last-text check
  // below both need.
  auto status = std::make_shared<tarvel::testing::ProgressRecorder>();
  s.SetStatusBar(status);
  s.Text = 1;
  s.Stem = 1;
  SetFrameText(s, 0, "70");
  WriteHullPatterns(s);
  // Three bulkheads, a frame, the transom, the stem and the sheet.
  EXPECT_EQ(testing::CountOf(status->texts, "Missing rundle.fnt, can't output characters"), 7);
  // The drawing is the last text, so the missing font did not stop the job before its final step.
  EXPECT_EQ(status->texts.back(), "Saving hull drawing default.DXF...");
  const std::vector<std::string> bulkhead = testing::FileLines("bhead1.vq");
  ASSERT_GE(bulkhead.size(), 3u);
  // Index 2 directly follows the header: a label without a font adds no lines, not even a pen
  // lift.
  EXPECT_EQ(bulkhead[2], HandPlotAllMarker);
  EXPECT_EQ(bulkhead.back(), EndPlot);
}

// Every pattern of a lettered, notched run, and the hull drawing, through the
// third-party readers of the exports.
TEST(HullPatterns, ReadersTakeEveryPatternsCopiesAndTheDrawing) {
  const char* python = "/usr/bin/python3";
  auto probe = testing::RunTool(python, {"-c", "import ezdxf"});
  if (!probe || probe->exitCode != 0) GTEST_SKIP() << "python3-ezdxf is not installed";
  if (!testing::RunTool("hp2xx", {"--version"})) GTEST_SKIP() << "hp2xx is not installed";

  // The font is looked up by its bare name, so it must lie in the current directory before the run
  // starts.
  ASSERT_TRUE(CopyFile(SourcePath("share/rundle.fnt"), "rundle.fnt"));
  ASSERT_TRUE(QDir().mkdir("out"));
  SharedState s;
  s.RepaintMainWindow();
  s.Text = 1;
  s.Stem = 1;
  s.Spar2x4 = 1;
  s.HalfFrames = 1;
  s.HPGL = 1;
  s.DXF = 1;
  s.ExportPath = "out/";
  SetDesignNameText(s, "boat");
  SetFrameText(s, 0, "40");
  SetFrameText(s, 5, "120");
  PatternRun(s, PatternRunWindows{});

  // The strokes of "BH1" in the shipped font.
  EXPECT_EQ(testing::CountOf(testing::FileLines("bhead1.vq"), "1 pendown"), 7);
  std::vector<std::string> ours = {"stem", "transom", "bhead1", "bhead2", "bhead3", "frame1", "frame6", "4x8"};
  for (const std::string& name : ours) {
    const std::string plt = "out/" + name + ".plt";
    ASSERT_TRUE(FileExists(plt)) << plt;
    auto run = testing::RunTool("hp2xx", {"-m", "eps", "-f", QString::fromStdString(plt + ".eps"),
                                          QString::fromStdString(plt)});
    ASSERT_TRUE(run);
    EXPECT_EQ(run->exitCode, 0) << plt;
    // The exit code is not enough here: the reader's own report must also say that it passed over
    // no command.
    EXPECT_NE(run->output.find("HPGL command(s) ignored: 0"), std::string::npos) << plt << "\n" << run->output;
    EXPECT_EQ(run->output.find(": ignored"), std::string::npos) << plt << "\n" << run->output;
  }

  QStringList args{"-c",
                   "import sys, ezdxf\n"
                   "for name in sys.argv[1:]:\n"
                   "    doc = ezdxf.readfile(name)\n"
                   "    audit = doc.audit()\n"
                   "    print(name, len(audit.errors), len(doc.modelspace()))\n"};
  for (const std::string& name : ours) args << QString::fromStdString("out/" + name + ".dxf");
  args << "boat.DXF";
  auto run = testing::RunTool(python, args);
  ASSERT_TRUE(run);
  ASSERT_EQ(run->exitCode, 0) << run->output;
  std::istringstream report(run->output);
  std::string name;
  int errors = -1, entities = -1, files = 0;
  // Names contain no blanks, so each report line splits into exactly three fields and the loop
  // ends with the output.
  while (report >> name >> errors >> entities) {
    ++files;
    EXPECT_EQ(errors, 0) << name;
    EXPECT_GT(entities, 0) << name;
  }
  // The extra file is the hull drawing; the count catches a report that ends early, which the loop
  // by itself would accept.
  EXPECT_EQ(files, static_cast<int>(ours.size()) + 1) << run->output;
}

}  // namespace
}  // namespace tarvel
