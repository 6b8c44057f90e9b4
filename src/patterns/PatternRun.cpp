#include "patterns/PatternRun.h"

#include <QFileInfo>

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

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void ApplySolesRule(SharedState& s) {
  if (s.Chines() < 3) s.Soles = 0;
}

void DeleteOldPatterns() {
  DeleteMatching("chine*.tri");
  DeleteMatching("*.vq");
  DeleteMatching("handplot.txt");
}

void WritePatternFiles(SharedState& s) { WriteHullPatterns(s); }

void RunDevelopment(SharedState& s) {
  ExpandPanels(s);
  LevelPanels(s);
  WriteHandPlotTable(s);
  if (s.HPGL == 1) ExportHpgl(s);
  if (s.DXF == 1) ExportDxf(s);
}

bool SameFile(const std::string& a, const std::string& b) {
  const QString ca = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(QString::fromStdString(b)).canonicalFilePath();
}

bool SaveDesign(SharedState& s) {
  if (!WriteDesignFile(s, s.DesignFileName)) {
    ShowProgress(s, "The design could not be saved to " + s.DesignFileName + ".");
    return false;
  }
  if (!SameFile(s.DesignFileName, kDefaultDesign)) CopyFile(s.DesignFileName, kDefaultDesign);
  ShowWorkingOn(s);
  s.Status().Repaint();
  return true;
}

void PatternRun(SharedState& s, const PatternRunWindows& windows) {
  if (s.Expansions == 1) {
    call(windows.HideDialog);
    call(windows.UnloadNestingWindow);
    ApplySolesRule(s);
    DeleteOldPatterns();
    ShowProgress(s, "Setting up solutions...");
    WriteRunStrips(s);
    WritePatternFiles(s);
    RunDevelopment(s);
  }
  SaveDesign(s);
  s.RepaintMainWindow();
  call(windows.RefreshFileList);
}

}  // namespace tarvel
