#pragma once
// File system services: the program keeps its files in the current directory
// and reads and writes them as whole text files within one handler.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

bool FileExists(const std::string& path);
bool CopyFile(const std::string& from, const std::string& to);  // replaces `to`
bool DeleteFile(const std::string& path);
// True when both names lead to one existing file (symbolic links followed).
bool SameFile(const std::string& a, const std::string& b);
// Deletes every file in the current directory whose name matches a wildcard
// pattern ("*.vq", "chine*.tri"); returns how many were deleted.
int DeleteMatching(const std::string& pattern);
// Names (not paths) of the files in `folder` matching the pattern, sorted.
// Matching ignores case when `ignoreCase` is set.
std::vector<std::string> ListMatching(const std::string& folder, const std::string& pattern,
                                      bool ignoreCase = false);
bool WildcardMatch(const std::string& pattern, const std::string& name, bool ignoreCase = false);
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);
// The program's own folder is the folder it works in, where its shipped
// files ("rundle.fnt", "persons.fig") are, not the executable's: that is a
// build or install folder, apart from every other file of the program and
// often not the user's to write.
std::string ProgramDirectory();
// Joins a folder and a name with the native separator, adding one only when
// the folder does not already end with it.
std::string JoinPath(const std::string& folder, const std::string& name);
// The root of the system drive ("/" here).
std::string SystemRoot();
std::string DateText();  // "2026-12-18"
std::string TimeText();  // "18:49:21"

// Whole-file text access. Reading accepts CR LF, LF or a lone CR as line
// ends; writing ends every line with CR LF.
std::optional<std::string> ReadFileBytes(const std::string& path);
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
// The lines of a file's bytes, split as ReadLines splits them.
std::vector<std::string> SplitLines(std::string_view bytes);
std::string JoinCrLf(const std::vector<std::string>& lines);
// Replaces a file safely: writes a temporary beside it and renames it into
// place, so a crash or a full disk never leaves a half-written file.
bool ReplaceFile(const std::string& path, const std::string& bytes);
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace tarvel
