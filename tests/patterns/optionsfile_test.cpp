/*
 * Checks the options file, which holds ten check boxes, one per line, and the export path on line
 * eleven. ReadOptionsFile and WriteOptionsFile work on a fixed name in the current directory, so a
 * test needs that name free or replaces the file first. Reading changes only the boxes whose lines
 * give 0 or 1, which is why the start values show through in many results. The path is held twice:
 * as typed in Form3.Text6, and in ExportPath with a closing slash.
 */
#include "patterns/OptionsFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/Files.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

// The ten boxes in file order, as 0/1 digits.
std::string boxesOf(const SharedState& s) {
  const PatternOptions& o = s;
  std::string out;
  // The member pointers in kOptionsFileBoxes set the order, so the string matches the file's lines
  // and not the order of declaration.
  for (int PatternOptions::*box : kOptionsFileBoxes) out += std::to_string(o.*box);
  return out;
}

TEST(OptionsFile, GoldenFileReadsIntoTheBoxesAndWritesBackByteForByte) {
  ASSERT_TRUE(CopyFile(FixturePath("hull.dat"), kOptionsFile));
  SharedState s;
  ASSERT_TRUE(ReadOptionsFile(s));
  // Expansions, HPGL, DXF, Text, Half Frames, 2x4 Spar, Stem, Soles, Deck, Keel.
  EXPECT_EQ(boxesOf(s), "0110011011");
  EXPECT_EQ(s.HPGL, 1);
  EXPECT_EQ(s.Spar2x4, 1);
  EXPECT_EQ(s.Keel, 1);
  EXPECT_EQ(s.Form3.Text6, "/home/ann/plots, old/");
  EXPECT_EQ(s.ExportPath, "/home/ann/plots, old/");

  // With the file gone, the bytes compared below can only come from the write.
  ASSERT_TRUE(DeleteFile(kOptionsFile));
  ASSERT_TRUE(WriteOptionsFile(s));
  EXPECT_EQ(ReadFileBytes(kOptionsFile), ReadFileBytes(FixturePath("hull.dat")));
}

TEST(OptionsFile, APathWithACommaComesBackWhole) {
  SharedState s;
  s.Form3.Text6 = "/srv/boats, 2026/plots";
  s.Stem = 1;
  ASSERT_TRUE(WriteOptionsFile(s));
  SharedState t;
  ASSERT_TRUE(ReadOptionsFile(t));
  EXPECT_EQ(t.Form3.Text6, "/srv/boats, 2026/plots");
  // The slash is added to ExportPath alone; the box text stays as typed, so saving again does not
  // alter it.
  EXPECT_EQ(t.ExportPath, "/srv/boats, 2026/plots/");
  EXPECT_EQ(boxesOf(t), boxesOf(s));
}

TEST(OptionsFile, WhatEachLineGives) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string boxes;   // start state "1001000000" unless the file says otherwise
    std::string exportText;
  };
  // A number is rounded, halves to even, and used only if it is then 0 or 1. In "halves to even",
  // 0.5 clears box 1, 1.5 and 2.5 both become 2 and leave boxes 2 and 3, and 1.4 sets box 4. Lines
  // that are absent leave their boxes alone.
  const Case cases[] = {
      {"ten lines, no path", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n", "0000000001", ""},
      {"a 2 leaves its box", "0\r\n2\r\n1\r\n", "0011000000", ""},
      {"halves to even", "0.5\r\n1.5\r\n2.5\r\n1.4\r\n", "0001000000", ""},
      {"blanks and a minus zero", "  1  \r\n-0.2\r\n", "1001000000", ""},
      {"text reads as 0", "yes\r\n", "0001000000", ""},
      {"LF line ends", "0\n1\n0\n0\n0\n0\n0\n0\n0\n0\nplots\n", "0100000000", "plots"},
      {"a lone CR", "0\r1\r", "0101000000", ""},
      {"empty file", "", "1001000000", ""},
      {"lines past eleven", "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\nx\n0\n0\n", "1111111111", "x"},
      {"exponent", "1E0\r\n1e5\r\n", "1001000000", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ReplaceFile(kOptionsFile, c.bytes));
    // A fresh state per case keeps boxes set by an earlier case from showing up as start values.
    SharedState s;
    ASSERT_TRUE(ReadOptionsFile(s));
    EXPECT_EQ(boxesOf(s), c.boxes);
    EXPECT_EQ(s.Form3.Text6, c.exportText);
  }
}

TEST(OptionsFile, NoFileChangesNothing) {
  SharedState s;
  s.Deck = 1;
  s.Form3.Text6 = "keep";
  EXPECT_FALSE(ReadOptionsFile(s));
  EXPECT_EQ(s.Deck, 1);
  EXPECT_EQ(s.Form3.Text6, "keep");
  ASSERT_TRUE(QDir().mkdir(kOptionsFile));  // a folder of that name is no file
  EXPECT_FALSE(ReadOptionsFile(s));
}

TEST(OptionsFile, AFileThatCannotBeWrittenIsReportedAndChangesNothing) {
  // A folder holding the file's name makes the write fail without relying on permissions.
  ASSERT_TRUE(QDir().mkdir(kOptionsFile));
  SharedState s;
  EXPECT_FALSE(WriteOptionsFile(s));
  EXPECT_TRUE(QFileInfo(kOptionsFile).isDir());
}

TEST(OptionsFile, ALineBreakInTheExportBoxStaysOnLineEleven) {
  SharedState s;
  s.Form3.Text6 = "plots\nx";
  const std::vector<std::string> lines = OptionsFileLines(s);
  ASSERT_EQ(lines.size(), 11u);
  // The path is cut at the break; otherwise "x" would become a twelfth line, which the reader
  // ignores.
  EXPECT_EQ(lines[10], "plots");
}

}  // namespace
}  // namespace tarvel
