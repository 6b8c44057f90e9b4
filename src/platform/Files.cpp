#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cctype>

#include "platform/QtText.h"

namespace tarvel {

bool SameFile(const std::string& a, const std::string& b) {
  const QString ca = QFileInfo(q(a)).canonicalFilePath();
  // The canonical path of a missing file is empty, so without the first test two missing files
  // would count as the same.
  return !ca.isEmpty() && ca == QFileInfo(q(b)).canonicalFilePath();
}

bool FileExists(const std::string& path) {
  QFileInfo info(q(path));
  return info.exists() && info.isFile();
}

bool CopyFile(const std::string& from, const std::string& to) {
  // The source is read completely before the target is touched, so a failed read leaves the target
  // as it was.
  auto bytes = ReadFileBytes(from);
  if (!bytes) return false;
  return ReplaceFile(to, *bytes);
}

bool DeleteFile(const std::string& path) { return QFile::remove(q(path)); }

bool WildcardMatch(const std::string& pattern, const std::string& name, bool ignoreCase) {
  auto eq = [ignoreCase](char a, char b) {
    if (ignoreCase) return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    return a == b;
  };
  // Iterative '*' and '?' matcher.
  size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    // A '*' in the pattern is kept out of this branch, so it acts as a wildcard even when the name
    // holds a '*' at that place.
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && eq(pattern[p], name[n])))) {
      ++p; ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++; mark = n;
    } else if (star != std::string::npos) {
      // Lets the last '*' take one more character and retries from there. For "*.vq" and "a.b.vq"
      // the '*' grows from nothing to "a.b", after which ".vq" matches.
      p = star + 1; n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> ListMatching(const std::string& folder, const std::string& pattern, bool ignoreCase) {
  std::vector<std::string> out;
  QDir dir(q(folder.empty() ? std::string(".") : folder));
  // Hidden files are included, so DeleteMatching reaches them too.
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
    std::string name = info.fileName().toStdString();
    if (WildcardMatch(pattern, name, ignoreCase)) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

int DeleteMatching(const std::string& pattern) {
  int count = 0;
  // The list is complete before the first deletion, so removing files cannot disturb the search.
  // Files that cannot be deleted are skipped and not counted.
  for (const std::string& name : ListMatching(".", pattern))
    if (DeleteFile(name)) ++count;
  return count;
}

std::string CurrentDirectory() { return QDir::currentPath().toStdString(); }
bool SetCurrentDirectory(const std::string& path) { return QDir::setCurrent(q(path)); }

std::string ProgramDirectory() { return CurrentDirectory(); }

std::string JoinPath(const std::string& folder, const std::string& name) {
  const char sep = QDir::separator().toLatin1();
  if (folder.empty()) return name;
  // A trailing '/' is accepted as well as the native separator, because Qt returns paths with '/'
  // on every platform.
  if (folder.back() == sep || folder.back() == '/') return folder + name;
  return folder + sep + name;
}

std::string SystemRoot() { return QDir::rootPath().toStdString(); }

std::string DateText() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }
std::string TimeText() { return QTime::currentTime().toString("HH:mm:ss").toStdString(); }

std::optional<std::string> ReadFileBytes(const std::string& path) {
  QFile f(q(path));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray data = f.readAll();
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

std::vector<std::string> SplitLines(std::string_view b) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < b.size(); ++i) {
    char c = b[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  // Only an unfinished last line is added here: "a\n" gives one line, while "a\n\nb" gives "a", an
  // empty line and "b".
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  QSaveFile f(q(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  // The write is buffered, and commit() overlooks a failure of the final
  // flush (a full disk, a size limit) and would rename a cut-off file into
  // place; flushing first catches it while the old file is still there.
  if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !f.flush() || f.error() != QFileDevice::NoError) {
    // Drops the temporary, so the file at path keeps its old content.
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  return ReplaceFile(path, JoinCrLf(lines));
}

}  // namespace tarvel
