// The folders of src/ are layers: a file may include its own folder and the
// folders below it, never one above it nor a sibling subsystem. Only the
// windows may show or paint: nothing outside the desktop library, the
// windows and the program may pull in a widget, GUI or print header, and
// only the windows and the program may include the desktop library.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace {

// The layer of each folder; folders of one layer may not include each other.
const std::map<std::string, int> kLayers = {
    {"platform", 0},     {"platform/desktop", 1}, {"model", 2},   {"views", 3},
    {"development", 4},  {"patterns", 5},         {"hydrostatics", 5},
    {"nesting", 5},      {"mainwindow", 6},       {"app", 7},
};
const std::string kDesktop = "platform/desktop";
const std::set<std::string> kDesktopUsers = {kDesktop, "mainwindow", "app"};

struct Include {
  std::string name;
  bool quoted;
  int line;
};

// A source file by its path under src/ ("views/Editing.h") and its includes.
using SourceTree = std::map<std::string, std::vector<Include>>;

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

std::vector<Include> includesOf(const QString& text) {
  static const QRegularExpression re(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
  std::vector<Include> out;
  int number = 0;
  for (const QString& line : text.split('\n')) {
    ++number;
    const QRegularExpressionMatch m = re.match(line);
    if (m.hasMatch()) out.push_back({m.captured(2).toStdString(), m.captured(1) == "\"", number});
  }
  return out;
}

SourceTree readTree(const std::string& root) {
  SourceTree tree;
  const QDir base(QString::fromStdString(root));
  QDirIterator it(base.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    tree[base.relativeFilePath(path).toStdString()] = includesOf(QString::fromUtf8(file.readAll()));
  }
  return tree;
}

// What a Qt header that needs a window system is ("widget", "GUI", "print"),
// or empty for one of QtCore.
std::string windowSystemHeader(const std::string& name) {
  static const std::vector<std::pair<QString, std::string>> modules = {
      {"QtWidgets", "widget"}, {"QtGui", "GUI"}, {"QtPrintSupport", "print"}};
  const QString header = QString::fromStdString(name);
  for (const auto& [module, kind] : modules) {
    if (header == module || header.startsWith(module + "/")) return kind;
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/" + module + "/" + header)) return kind;
  }
  return {};
}

// Every breach of the rules, one text each.
std::vector<std::string> breaches(const SourceTree& tree) {
  std::vector<std::string> out;
  // Whether a project header pulls in a window-system header, directly or
  // through the project headers it includes; the chain is returned in `via`
  // and the kind of header in `kind`.
  std::function<bool(const std::string&, std::string&, std::string&, std::set<std::string>&)> pullsWindow =
      [&](const std::string& header, std::string& via, std::string& kind, std::set<std::string>& seen) {
        if (!seen.insert(header).second) return false;
        const auto found = tree.find(header);
        if (found == tree.end()) return false;
        for (const Include& inc : found->second) {
          if (!inc.quoted && !(kind = windowSystemHeader(inc.name)).empty()) {
            via = header + " -> <" + inc.name + ">";
            return true;
          }
          if (inc.quoted && pullsWindow(inc.name, via, kind, seen)) {
            via = header + " -> " + via;
            return true;
          }
        }
        return false;
      };
  for (const auto& [path, includes] : tree) {
    const std::string folder = folderOf(path);
    const auto layer = kLayers.find(folder);
    if (layer == kLayers.end()) {
      out.push_back(path + ": folder '" + folder + "' has no layer");
      continue;
    }
    const bool mayUseWindows = kDesktopUsers.count(folder) > 0;
    for (const Include& inc : includes) {
      const std::string where = path + ":" + std::to_string(inc.line) + ": ";
      if (inc.quoted && inc.name.find('/') != std::string::npos) {
        const std::string target = folderOf(inc.name);
        const auto other = kLayers.find(target);
        if (other != kLayers.end() && target != folder && other->second >= layer->second)
          out.push_back(where + "includes \"" + inc.name + "\" of a layer not below " + folder);
        else if (target == kDesktop && !mayUseWindows)
          out.push_back(where + "includes \"" + inc.name + "\" of the desktop library");
      }
      if (mayUseWindows) continue;
      std::string via, kind;
      std::set<std::string> seen;
      if (!inc.quoted && !(kind = windowSystemHeader(inc.name)).empty())
        out.push_back(where + "includes the " + kind + " header <" + inc.name + ">");
      else if (inc.quoted && pullsWindow(inc.name, via, kind, seen))
        out.push_back(where + "pulls in a " + kind + " header: " + via);
    }
  }
  return out;
}

TEST(Layering, FindsEachKindOfBreach) {
  const SourceTree tree = {
      {"platform/Scale.h", {{"cmath", false, 1}, {"QRect", false, 2}}},
      {"platform/Cursor.cpp", {{"QCursor", false, 3}}},
      {"platform/desktop/Area.h", {{"QWidget", false, 3}, {"platform/Scale.h", true, 4}}},
      {"platform/desktop/Hull.cpp", {{"model/Hull.h", true, 1}}},
      {"model/Hull.h", {{"platform/Scale.h", true, 2}}},
      {"model/Bad.cpp", {{"model/Hull.h", true, 1}, {"views/View.h", true, 4}}},
      {"views/View.h", {{"platform/desktop/Area.h", true, 5}, {"model/Hull.h", true, 6}}},
      {"development/Sheet.cpp", {{"QPrinter", false, 7}, {"QtGui/QImage", false, 8}}},
      {"patterns/Run.cpp", {{"development/Strip.h", true, 1}, {"nesting/Sheet.h", true, 2}}},
      {"mainwindow/Form1.cpp", {{"QMainWindow", false, 1}, {"views/View.h", true, 2}}},
      {"mainwindow/Form2.cpp", {{"platform/desktop/Area.h", true, 1}}},
      {"tools/x.cpp", {}},
  };
  const std::vector<std::string> found = breaches(tree);
  const std::vector<std::string> expected = {
      "development/Sheet.cpp:7: includes the print header <QPrinter>",
      "development/Sheet.cpp:8: includes the GUI header <QtGui/QImage>",
      "model/Bad.cpp:4: includes \"views/View.h\" of a layer not below model",
      "model/Bad.cpp:4: pulls in a widget header: views/View.h -> platform/desktop/Area.h -> <QWidget>",
      "patterns/Run.cpp:2: includes \"nesting/Sheet.h\" of a layer not below patterns",
      "platform/Cursor.cpp:3: includes the GUI header <QCursor>",
      "platform/desktop/Hull.cpp:1: includes \"model/Hull.h\" of a layer not below platform/desktop",
      "tools/x.cpp: folder 'tools' has no layer",
      "views/View.h:5: includes \"platform/desktop/Area.h\" of the desktop library",
      "views/View.h:5: pulls in a widget header: platform/desktop/Area.h -> <QWidget>",
  };
  EXPECT_EQ(found, expected);
}

TEST(Layering, TheSourceTreeKeepsItsLayers) {
  const SourceTree tree = readTree(SourcePath("src"));
  ASSERT_GT(tree.size(), 20u);
  ASSERT_TRUE(tree.count("views/Editing.h"));
  ASSERT_TRUE(tree.count("platform/desktop/DrawingArea.h"));
  for (const std::string& breach : breaches(tree)) ADD_FAILURE() << breach;
}

}  // namespace
