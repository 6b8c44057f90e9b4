/*
 * Carries out the parts of the main window's commands that need only the shared state, its dialogs
 * and the files on disk. LevelHull is the common step: PrepareFileOpen runs it once the
 * hydrostatic results are cleared, and ClosePrompt runs it before the design can be written.
 * AutosaveTick leaves it out, so a hull that is pitched at that moment is saved pitched.
 */
#include "model/Shell.h"

#include "model/DesignFile.h"
#include "model/Pitch.h"
#include "platform/Files.h"

namespace tarvel {

std::string StartUpMessage() {
  static const char* const lines[] = {
      "Tarvel",
      "1 Harbour Lane",
      "Anytown, ST 00000",
      "",
      "User Manual:  Tarvel.PDF",
      "",
      "Support by email ONLY:",
      "   support@example.invalid",
      "   www.example.invalid",
      "",
      "Not for commercial use:",
      "   User assumes full responsibility and",
      "   liability for safe use of this software.",
      "",
      "Copyright (C) Tarvel. All rights reserved.",
  };
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}

void LevelHull(SharedState& s) {
  // PitchHull is given no angle, so the 0 has to be in the shared state before the call.
  s.PitchAngle = 0;
  PitchHull(s);
}

void PrepareFileOpen(SharedState& s) {
  s.DisplacedVolume = 0;
  s.WaterlineLength = 0;
  s.WaterlineHeight = 0;
  s.WaterlineFwdZ = 0;
  s.WaterlineAftZ = 0;
  s.CgX = 0;
  s.CgY = 0;
  s.CgZ = 0;
  LevelHull(s);
  s.Form1.EnterWaterline = false;
  s.Form1.HScroll1Visible = false;
  s.Form1.Combo1Items.clear();
  s.Form1.Combo1Text = "Results";
  s.Form1.Combo1Visible = false;
}

void ClearOldPatterns() {
  DeleteMatching("*.vq");
  DeleteFile("handplot.txt");
}

bool AutosaveTick(SharedState& s) {
  // The panel's text is read before it is overwritten and goes back even when the write fails;
  // only the return value tells the two apart.
  const std::string before = s.Status().Text(1);
  s.Status().SetText(1, std::string("Autosaving...") + kAutosaveFile);
  const bool written = WriteDesignFile(s, JoinPath(CurrentDirectory(), kAutosaveFile));
  s.Status().SetText(1, before);
  return written;
}

bool ClosePrompt(SharedState& s) {
  // Levelling comes before the question, so the hull is level after Cancel too.
  LevelHull(s);
  const MsgAnswer answer = s.Dialog().Message("Do you want to save to " + s.DesignFileName + "?", "Tarvel",
                                              MsgButtons::YesNoCancel, MsgIcon::Question);
  if (answer == MsgAnswer::No) return true;
  if (answer != MsgAnswer::Yes) return false;
  if (WriteDesignFile(s, s.DesignFileName)) return true;
  s.Dialog().Message("The design could not be saved to " + s.DesignFileName + ".", "Tarvel", MsgButtons::Ok,
                     MsgIcon::Exclamation);
  return false;
}

}  // namespace tarvel
