/*
 * Exercises the file helpers against real files: writing and reading lines, wildcard listing and
 * deletion, copying, whole-file replacement, paths and file identity. The tests use relative names
 * and some list everything in the current folder, so each needs to start in an empty, writable
 * one. Failure is reported through return values, false or nullopt, and several tests then check
 * that the old file survived.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <sys/resource.h>

#include <csignal>
#include <regex>
#include <string>
#include <vector>

#include "platform/Files.h"

using namespace tarvel;

namespace {

// Writes the bytes unchanged: without the Text flag QFile translates no line ends, so a lone CR or
// LF reaches the disk as given. A failed ASSERT here leaves only this helper, not the calling
// test.
void writeRaw(const std::string& path, const std::string& bytes) {
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(Files, WriteLinesEndsEveryLineWithCrLfAndKeepsEmptyLines) {
  // Each line gets its own end, the last one included, so four lines give four CR LF pairs. The
  // reader must not turn the final pair into a fifth, empty line.
  ASSERT_TRUE(WriteLines("out.tvl", {"3", "", "x y", ""}));
  EXPECT_EQ(ReadFileBytes("out.tvl"), std::optional<std::string>("3\r\n\r\nx y\r\n\r\n"));
  EXPECT_EQ(ReadLines("out.tvl"), std::optional<Lines>(Lines{"3", "", "x y", ""}));
  // No lines at all make a file of zero bytes, which still reads as a present, empty value.
  ASSERT_TRUE(WriteLines("empty.txt", {}));
  EXPECT_EQ(ReadFileBytes("empty.txt"), std::optional<std::string>(""));
  EXPECT_EQ(JoinCrLf({"a"}), "a\r\n");
}

TEST(Files, ReadLinesAcceptsAnyLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"lf", "a\nb\n", {"a", "b"}},
      {"cr", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\n\nb\rc", {"a", "", "b", "c"}},
      {"no end", "a\r\nlast", {"a", "last"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"lf then cr", "a\n\rb", {"a", "", "b"}},
      {"empty", "", {}},
  };
  // CR LF counts as one end, but LF followed by CR counts as two, so "a\n\rb" has an empty line in
  // the middle. Text after the last end is a line of its own. Opening for writing truncates f.txt,
  // so no case sees the bytes of the one before.
  for (const Case& c : cases) {
    writeRaw("f.txt", c.bytes);
    EXPECT_EQ(ReadLines("f.txt"), std::optional<Lines>(c.lines)) << c.name;
  }
  // A missing file is nullopt, distinct from the empty list that an empty file gives.
  EXPECT_EQ(ReadLines("missing.txt"), std::nullopt);
  EXPECT_EQ(ReadFileBytes("missing.txt"), std::nullopt);
}

TEST(Files, WildcardMatching) {
  struct Case {
    const char* pattern;
    const char* name;
    bool ignoreCase, match;
  } cases[] = {
      {"*.vq", "bhead1.vq", false, true},  {"*.vq", "bhead1.vqx", false, false},
      {"*.vq", "vq", false, false},        {"*.vq", ".vq", false, true},
      {"chine*.tri", "chine12.tri", false, true}, {"chine*.tri", "keel.tri", false, false},
      {"chine?.tri", "chine1.tri", false, true},  {"chine?.tri", "chine12.tri", false, false},
      {"*.tvl", "BOAT.TVL", false, false}, {"*.tvl", "BOAT.TVL", true, true},
      {"*", "anything", false, true},      {"handplot.txt", "handplot.txt", false, true},
      {"*a*b", "xxaxxbxb", false, true},   {"", "", false, true},
  };
  // The pattern must cover the whole name, so "*.vq" refuses "bhead1.vqx". A star may stand for
  // nothing, a question mark for exactly one character. In "xxaxxbxb" the second star of "*a*b"
  // has to run past the first b to reach the one at the end.
  for (const Case& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name, c.ignoreCase), c.match) << c.pattern << " " << c.name;
}

TEST(Files, ListsAndDeletesMatchingFilesOnly) {
  for (const char* n : {"chine1.tri", "chine2.tri", "keel.tri", "bhead1.vq", "4x8.vq", "Stem.VQ", "a.vqx"})
    ASSERT_TRUE(WriteLines(n, {"x"}));
  ASSERT_TRUE(QDir().mkdir("sub.vq"));  // a folder is never listed or deleted
  ASSERT_TRUE(QDir().mkdir("inner"));
  ASSERT_TRUE(WriteLines("inner/deep.vq", {"x"}));

  EXPECT_EQ(ListMatching(".", "*.vq"), (Lines{"4x8.vq", "bhead1.vq"}));
  // The order is by character code: digits, then capitals, then small letters, which puts
  // "Stem.VQ" before "bhead1.vq" even when the match ignores case.
  EXPECT_EQ(ListMatching(".", "*.vq", true), (Lines{"4x8.vq", "Stem.VQ", "bhead1.vq"}));
  // An empty folder name stands for the current folder.
  EXPECT_EQ(ListMatching("", "chine*.tri"), (Lines{"chine1.tri", "chine2.tri"}));
  EXPECT_EQ(ListMatching("inner", "*.vq"), (Lines{"deep.vq"}));
  EXPECT_TRUE(ListMatching("no-such-folder", "*").empty());

  // The result is the number of files deleted. Matching here respects case and does not descend
  // into folders, so Stem.VQ and inner/deep.vq stay.
  EXPECT_EQ(DeleteMatching("*.vq"), 2);
  EXPECT_FALSE(FileExists("bhead1.vq"));
  EXPECT_TRUE(FileExists("Stem.VQ"));
  EXPECT_TRUE(FileExists("a.vqx"));
  EXPECT_TRUE(FileExists("inner/deep.vq"));
  EXPECT_TRUE(QDir("sub.vq").exists());
  EXPECT_EQ(DeleteMatching("chine*.tri"), 2);
  EXPECT_EQ(ListMatching(".", "*.tri"), (Lines{"keel.tri"}));
  EXPECT_EQ(DeleteMatching("*.nothing"), 0);
}

TEST(Files, CopyAndDelete) {
  ASSERT_TRUE(WriteLines("a.tvl", {"1", "2"}));
  ASSERT_TRUE(WriteLines("default.tvl", {"old"}));
  // The copy overwrites a target that already exists.
  EXPECT_TRUE(CopyFile("a.tvl", "default.tvl"));
  EXPECT_EQ(ReadFileBytes("default.tvl"), ReadFileBytes("a.tvl"));
  EXPECT_FALSE(CopyFile("missing.tvl", "b.tvl"));
  // A failed copy must not leave an empty target behind.
  EXPECT_FALSE(FileExists("b.tvl"));
  EXPECT_TRUE(DeleteFile("a.tvl"));
  EXPECT_FALSE(FileExists("a.tvl"));
  EXPECT_FALSE(DeleteFile("a.tvl"));
  ASSERT_TRUE(QDir().mkdir("folder"));
  EXPECT_FALSE(FileExists("folder"));
}

TEST(Files, ReplaceFileSwapsTheWholeFileAndLeavesNoTemporary) {
  ASSERT_TRUE(ReplaceFile("d.tvl", "first version, rather long\r\n"));
  // The second text is shorter than the first, so any bytes left over from the old contents would
  // show.
  ASSERT_TRUE(ReplaceFile("d.tvl", "2\r\n"));
  EXPECT_EQ(ReadFileBytes("d.tvl"), std::optional<std::string>("2\r\n"));
  EXPECT_EQ(ListMatching(".", "*"), (Lines{"d.tvl"}));
}

TEST(Files, FailedReplaceLeavesTheOldFileIntact) {
  ASSERT_TRUE(WriteLines("d.tvl", {"old"}));
  EXPECT_FALSE(ReplaceFile("no-such-folder/d.tvl", "new"));
  EXPECT_FALSE(FileExists("no-such-folder/d.tvl"));

  // A name so long that no temporary beside it can be made.
  const std::string longName(250, 'n');
  writeRaw(longName, "old\r\n");
  EXPECT_FALSE(ReplaceFile(longName, "new"));
  EXPECT_EQ(ReadFileBytes(longName), std::optional<std::string>("old\r\n"));

  ASSERT_TRUE(QDir().mkdir("ro"));
  ASSERT_TRUE(WriteLines("ro/d.tvl", {"old"}));
  // Without write permission on the folder no entry can be created or renamed in it, while its
  // files can still be read.
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Whoever may write into a read-only folder anyway cannot see the failure.
  const bool enforced = !QFile("ro/probe").open(QIODevice::WriteOnly);
  if (enforced) {
    EXPECT_FALSE(ReplaceFile("ro/d.tvl", "new contents\r\n"));
    // The file itself is still writable, so writing it in place would succeed; the expected
    // failure means WriteLines too needs to create something in the folder.
    EXPECT_FALSE(WriteLines("ro/d.tvl", {"new"}));
    EXPECT_EQ(ReadFileBytes("ro/d.tvl"), std::optional<std::string>("old\r\n"));
  }
  // Permission comes back before the skip, which returns from the test; otherwise the contents of
  // the folder could not be deleted afterwards.
  QFile::setPermissions("ro", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!enforced) GTEST_SKIP() << "read-only folders are writable for this user";
}

TEST(Files, ReplaceThatRunsOutOfRoomReportsFailureAndKeepsTheOldFile) {
  ASSERT_TRUE(WriteLines("d.tvl", {"old"}));
  // The results are kept and checked only once the limit is lifted, because it holds for the whole
  // process and would also cut short a report written to a file.
  bool small, large;
  {
    // Files beyond 64 bytes cannot be written meanwhile, as on a full disk.
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ ends the process by default; while it is ignored, a write past the limit returns an
    // error instead.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Only the soft limit drops. The hard limit stays, so an ordinary user can raise the soft one
    // again.
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Data that fits the buffer can be accepted at first and fail only when flushed, so success
    // has to be judged after the flush.
    small = ReplaceFile("d.tvl", std::string(1000, 'x'));  // fits the write buffer
    large = ReplaceFile("d.tvl", std::string(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
  }
  EXPECT_FALSE(small);
  EXPECT_FALSE(large);
  EXPECT_EQ(ReadFileBytes("d.tvl"), std::optional<std::string>("old\r\n"));
  EXPECT_EQ(ListMatching(".", "*"), (Lines{"d.tvl"}));
}

TEST(Files, PathsDatesAndFolders) {
  EXPECT_EQ(JoinPath("out", "x.dxf"), "out/x.dxf");
  EXPECT_EQ(JoinPath("out/", "x.dxf"), "out/x.dxf");
  EXPECT_EQ(JoinPath("", "x.dxf"), "x.dxf");
  // These check the shape of the whole text, not that the date or time is right.
  EXPECT_TRUE(std::regex_match(DateText(), std::regex(R"(\d{4}-\d{2}-\d{2})")));
  EXPECT_TRUE(std::regex_match(TimeText(), std::regex(R"(\d{2}:\d{2}:\d{2})")));
  const std::string start = CurrentDirectory();
  ASSERT_TRUE(QDir().mkdir("inside"));
  EXPECT_TRUE(SetCurrentDirectory("inside"));
  EXPECT_EQ(CurrentDirectory(), JoinPath(start, "inside"));
  // A failed change must leave the current folder as it was, which the next line confirms.
  EXPECT_FALSE(SetCurrentDirectory("no-such-folder"));
  EXPECT_EQ(CurrentDirectory(), JoinPath(start, "inside"));
  EXPECT_FALSE(ProgramDirectory().empty());
  EXPECT_EQ(SystemRoot(), "/");
}

TEST(Files, SameFileFollowsLinksAndNeedsAnExistingFile) {
  ASSERT_TRUE(WriteLines("default.tvl", {"old"}));
  ASSERT_TRUE(QFile::link("default.tvl", "link.tvl"));
  EXPECT_TRUE(SameFile("link.tvl", "default.tvl"));
  // The two paths differ as text but lead to one file, so comparing strings would not be enough.
  EXPECT_TRUE(SameFile(CurrentDirectory() + "/./default.tvl", "default.tvl"));
  // Equal names do not count as the same file when nothing exists there.
  EXPECT_FALSE(SameFile("missing.tvl", "missing.tvl"));
  ASSERT_TRUE(WriteLines("other.tvl", {"x"}));
  EXPECT_FALSE(SameFile("other.tvl", "default.tvl"));
}
