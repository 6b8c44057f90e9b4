#pragma once
// Change handling of the "Save and Create Patterns" dialog's fields: every
// box writes straight through to the shared state as its text changes. The
// window forwards its control events here; the opener fills the boxes
// through the same functions.
#include <string>

#include "model/SharedState.h"

namespace tarvel {

// The file-name box's rule, applied to the name after the last "/" only, so
// a folder may hold periods: a name with a period ends before its first
// period, one without keeps its first 8 characters, and ".tvl" follows
// ("boat.dat" gives "boat.tvl", "" gives ".tvl"). Applying it twice changes
// nothing.
inline constexpr const char* kDesignFileSuffix = ".tvl";
std::string NormalDesignFileName(const std::string& text);

// File-name box (Text1): the box shows the normal name, which becomes
// DesignFileName.
void SetDesignNameText(SharedState& s, const std::string& text);

// A file clicked in the dialog's file list: its folder and name joined by
// one "/", put into the file-name box.
std::string FileListPath(const std::string& folder, const std::string& name);
void ClickDesignFile(SharedState& s, const std::string& folder, const std::string& name);

// Frame box i (0..7): FramePositions(i) becomes the absolute value of the
// box's number; a box without a number removes frame i + 1.
void SetFrameText(SharedState& s, int i, const std::string& text);

// Information boxes Text2..Text5: DesignerName, HullInfo, ContactInfo and
// DesignDate take the text unchanged.
void SetInformationText(SharedState& s, int box, const std::string& text);

// "Export Path:" box (Text6): ExportPath is its folder with one closing "/"
// (a closing backslash of an older options file counts as the separator);
// an empty box is the current directory, "".
std::string ExportPathOf(const std::string& text);
void SetExportPathText(SharedState& s, const std::string& text);

// "Now": today as month, day and four-digit year, "12-19-2026".
std::string TodayText();

// Save, Create before the dialog shows: the frame, name and information
// boxes from the shared state (an empty frame value gives an empty box).
void FillPatternDialog(SharedState& s);

// "Cancel" and Esc, but for the window's own steps (refreshing the file list
// and hiding): "Working on..." with the design name, and a repaint.
void CancelPatternDialog(SharedState& s);

}  // namespace tarvel
