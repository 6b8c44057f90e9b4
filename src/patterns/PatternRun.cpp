/*
 * Drives a whole pattern run and reports its failures once at the end. Each stage returns the
 * names of files it could not write, and these are joined into one list. The stages depend on
 * their order: the soles rule and the clearing of old files come before the strips are written,
 * and the design is saved last whether or not patterns were asked for.
 */
#include "patterns/PatternRun.h"


#include "development/DxfExport.h"
#include "development/HandPlotTable.h"
#include "development/HpglExport.h"
#include "development/LevelPanels.h"
#include "development/PanelDevelopment.h"
#include "development/Progress.h"
#include "model/Controls.h"
#include "model/DesignFile.h"
#include "patterns/HullPatterns.h"
#include "patterns/Strips.h"
#include "platform/Files.h"

namespace tarvel {

namespace {

constexpr const char* kDefaultDesign = "default.tvl";
// How many names the message lists before it only counts the rest.
constexpr size_t kNamesShown = 5;

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void ApplySolesRule(SharedState& s) {
  if (s.Chines() < 3) s.Soles = 0;
}

void DeleteOldPatterns() {
  // Strips are numbered by chine line, so a design with fewer lines would otherwise leave
  // higher-numbered ones behind from an earlier run.
  DeleteMatching("chine*.tri");
  DeleteMatching("*.vq");
  DeleteMatching("handplot.txt");
}

UnwrittenFiles WritePatternFiles(SharedState& s) { return WriteHullPatterns(s); }

UnwrittenFiles RunDevelopment(SharedState& s) {
  UnwrittenFiles unwritten = ExpandPanels(s);
  Append(unwritten, LevelPanels(s));
  Append(unwritten, WriteHandPlotTable(s));
  if (s.HPGL == 1) Append(unwritten, ExportHpgl(s));
  if (s.DXF == 1) Append(unwritten, ExportDxf(s));
  return unwritten;
}

UnwrittenFiles SaveDesign(SharedState& s) {
  // Returning here keeps the failure text in the panel, which ShowWorkingOn would replace.
  if (!WriteDesignFile(s, s.DesignFileName)) {
    ShowProgress(s, "The design could not be saved to " + s.DesignFileName + ".");
    return {s.DesignFileName};
  }
  UnwrittenFiles unwritten;
  // The design may already be the default file, which must not be copied onto itself.
  if (!SameFile(s.DesignFileName, kDefaultDesign))
    NoteWrite(unwritten, CopyFile(s.DesignFileName, kDefaultDesign), kDefaultDesign);
  ShowWorkingOn(s);
  s.Status().Repaint();
  return unwritten;
}

std::string UnwrittenFilesMessage(const UnwrittenFiles& unwritten) {
  const size_t n = unwritten.size();
  std::string text = n == 1 ? "This file of the pattern run could not be written:"
                            : "These " + std::to_string(n) + " files of the pattern run could not be written:";
  for (size_t i = 0; i < n && i < kNamesShown; ++i) text += "\n" + unwritten[i];
  // Seven failures list five names and then "and 2 more."
  if (n > kNamesShown) text += "\nand " + std::to_string(n - kNamesShown) + " more.";
  return text;
}

void PatternRun(SharedState& s, const PatternRunWindows& windows) {
  UnwrittenFiles unwritten;
  if (s.Expansions == 1) {
    call(windows.HideDialog);
    call(windows.UnloadNestingWindow);
    ApplySolesRule(s);
    // Must stay ahead of WriteRunStrips, whose chine strips match the deleted pattern.
    DeleteOldPatterns();
    ShowProgress(s, "Setting up solutions...");
    unwritten = WriteRunStrips(s);
    Append(unwritten, WritePatternFiles(s));
    Append(unwritten, RunDevelopment(s));
  }
  Append(unwritten, SaveDesign(s));
  s.RepaintMainWindow();
  call(windows.RefreshFileList);
  // The message text assumes at least one name, so an empty list shows nothing.
  if (!unwritten.empty())
    s.Dialog().Message(UnwrittenFilesMessage(unwritten), "Tarvel", MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace tarvel
