/*
 * Checks the listing of nested parts at two levels: the lines built from the part data, compared
 * byte for byte with a stored file, and the save command around them. A save runs from the file
 * name prompt through the question about replacing a file to the write, and then hands the
 * absolute path to a program starter. Dialogs, clock and starter are scripted, but the files are
 * real and go into the current directory. It must hold no nest.txt when a save test starts, or the
 * message counts change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "nesting/NestFile.h"
#include "nesting/NestFixture.h"
#include "platform/Files.h"
#include "platform/Programs.h"
#include "platform/Services.h"
#include "support/TestPaths.h"

namespace tarvel {
namespace {

// Part 1 "chine1.vq" centred at (50, 2) with the points (12 15/16, 3 5/16),
// (100.25, 5 3/16) and (96, 0) on the sheets, its copy at (250, 2); part 2
// "transom.vq" with one point beyond sheet 5 and one at y = -3.25 on sheet
// 5; part 3 placed without points; part 4 off the sheets. Sheets 96 long.
void fill(NestingData& d, NestingControls& c) {
  c.List1 = {"chine1.vq", "transom.vq", "bhead1.vq", "bhead2.vq"};
  d.PartCount = 4;
  SetSheets(d, 48, 96, 288);
  // Offsets from the part's centre, so adding (50, 2) gives the sheet positions named above.
  // Points count from 1; element 0 only fills the place.
  const double xs[] = {0, 12.9375 - 50, 100.25 - 50, 96 - 50}, ys[] = {0, 3.3125 - 2, 5.1875 - 2, -2};
  SetOutline(d, 1, xs, ys);
  PlacePart(d, 1, 50, 2);
  PlaceCopy(d, 1, 250, 2);
  PlacePart(d, 2, 470, 10);
  d.PartPointCount[2] = 2;
  // With the centre at (470, 10) this point falls at x = 490, past the end of sheet 5 at 480; the
  // next one falls at (460, -3.25).
  d.PartX[2][1] = 20;
  d.PartX[2][2] = -10;
  d.PartY[2][2] = -13.25;
  d.PartPlaced[3] = 1;
  d.PartPointCount[4] = 1;
}

// Every field after the year is a single digit, so the zero padding in 09:05:07 and 03-04-2026
// gets tested.
const ClockTime kNow{2026, 3, 4, 9, 5, 7};

TEST(NestFileTest, GoldenFile) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  const std::string bytes = JoinCrLf(NestFileLines(d, c, "default.tvl", kNow));
  EXPECT_EQ(bytes, ReadFileBytes(FixturePath("nest.txt")).value());
  // The scratch point is left on the last point written.
  EXPECT_EQ(d.CurX, 460);
  EXPECT_EQ(d.CurY, -3.25);
}

TEST(NestFileTest, NothingOnTheSheetsGivesTheTitleAndHeadingsOnly) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  for (int k = 1; k <= 4; ++k) d.PartPlaced[k] = d.CopyPlaced[k] = 0;
  const auto lines = NestFileLines(d, c, "boat.tvl", kNow);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Nested hand plotting file for boat.tvl / 09:05:07 / 03-04-2026");
  EXPECT_EQ(lines[6], lines[2]);
  EXPECT_EQ(lines[7], "");
}

// Records what one or more saves do. The services point back into this object, so it must outlive
// them and stay where it is while they are in use.
struct Saved {
  ScriptedDialogs dialogs;
  RecordingProgramStarter starter;
  std::vector<bool> busy;
  NestSaveServices services() {
    NestSaveServices s;
    s.now = [] { return kNow; };
    s.busy = [this](bool on) { busy.push_back(on); };
    s.starter = &starter;
    return s;
  }
};

TEST(NestFileTest, SaveWritesThenOpensTheAbsolutePath) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  Saved saved;
  // No input is scripted, and the prompt then yields its default text, as the file found under
  // nest.txt shows.
  SaveNestFile(d, c, "default.tvl", saved.dialogs, saved.services());
  ASSERT_EQ(saved.dialogs.prompts.size(), 1u);
  EXPECT_EQ(saved.dialogs.prompts[0].prompt, "File name:");
  EXPECT_EQ(saved.dialogs.prompts[0].title, "Hand Plotting");
  EXPECT_EQ(saved.dialogs.prompts[0].defaultText, "nest.txt");
  EXPECT_EQ(ReadFileBytes("nest.txt").value(), ReadFileBytes(FixturePath("nest.txt")).value());
  ASSERT_EQ(saved.starter.opened.size(), 1u);
  EXPECT_EQ(saved.starter.opened[0], (std::filesystem::current_path() / "nest.txt").string());
  EXPECT_EQ(saved.busy, (std::vector<bool>{true, false}));

  // Saving again under the name asks first; Yes replaces the file.
  d.PartPlaced[1] = d.CopyPlaced[1] = d.PartPlaced[2] = d.PartPlaced[3] = 0;
  // With these parts gone a new listing would have 8 lines, so an unchanged file proves that No
  // stopped the write.
  saved.dialogs.answers = {MsgAnswer::No};
  SaveNestFile(d, c, "default.tvl", saved.dialogs, saved.services());
  EXPECT_EQ(ReadFileBytes("nest.txt").value(), ReadFileBytes(FixturePath("nest.txt")).value());
  EXPECT_EQ(saved.starter.opened.size(), 1u);
  saved.dialogs.answers = {MsgAnswer::Yes};
  SaveNestFile(d, c, "default.tvl", saved.dialogs, saved.services());
  EXPECT_EQ(ReadLines("nest.txt").value().size(), 8u);
  EXPECT_EQ(saved.starter.opened.size(), 2u);
  EXPECT_EQ(saved.dialogs.messages.size(), 2u);
  EXPECT_EQ(saved.dialogs.messages[0].buttons, MsgButtons::YesNo);
}

// A desktop with no program for text files.
class NoProgramStarter : public ProgramStarter {
 public:
  bool OpenDocument(const std::string& absolutePath) override {
    tried.push_back(absolutePath);
    return false;
  }
  std::vector<std::string> tried;
};

TEST(NestFileTest, AFileNothingCanOpenIsWrittenAndSaysWhere) {
  NestingData d;
  NestingControls c;
  fill(d, c);
  Saved saved;
  NoProgramStarter none;
  NestSaveServices services = saved.services();
  services.starter = &none;
  SaveNestFile(d, c, "default.tvl", saved.dialogs, services);
  EXPECT_EQ(ReadFileBytes("nest.txt").value(), ReadFileBytes(FixturePath("nest.txt")).value());
  const std::string path = (std::filesystem::current_path() / "nest.txt").string();
  EXPECT_EQ(none.tried, std::vector<std::string>{path});
  ASSERT_EQ(saved.dialogs.messages.size(), 1u);
  EXPECT_EQ(saved.dialogs.messages[0].buttons, MsgButtons::Ok);
  EXPECT_NE(saved.dialogs.messages[0].text.find(path), std::string::npos) << saved.dialogs.messages[0].text;
  EXPECT_EQ(saved.busy, (std::vector<bool>{true, false}));
}

TEST(NestFileTest, CancelledEmptyOrUnwritableOpensNothing) {
  std::filesystem::create_directory("folder");
  const struct {
    std::optional<std::string> answer;
    size_t messages;
  } cases[] = {{std::nullopt, 0}, {"", 0}, {"missing/nest.txt", 1}, {"folder", 1}};
  for (const auto& t : cases) {
    NestingData d;
    NestingControls c;
    fill(d, c);
    Saved saved;
    if (t.answer && *t.answer == "folder") saved.dialogs.answers = {MsgAnswer::Yes};
    saved.dialogs.inputs = {t.answer};
    SaveNestFile(d, c, "default.tvl", saved.dialogs, saved.services());
    EXPECT_TRUE(saved.starter.opened.empty()) << t.answer.value_or("(cancel)");
    // back() needs at least one entry, so even a cancelled save must have made a busy call, the
    // last one turning it off.
    EXPECT_EQ(saved.busy.back(), false);
    size_t errors = 0;
    // Counts only the error boxes with a lone OK; the question about replacing the existing folder
    // has other buttons and is left out.
    for (const auto& m : saved.dialogs.messages) errors += m.buttons == MsgButtons::Ok;
    EXPECT_EQ(errors, t.messages) << t.answer.value_or("(cancel)");
  }
  EXPECT_FALSE(FileExists("nest.txt"));
}

}  // namespace
}  // namespace tarvel
