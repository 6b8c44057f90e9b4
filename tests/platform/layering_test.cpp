// The folders of src/ are layers: a file may include its own folder and the
// folders below it, never one above it nor a sibling subsystem. The model
// and the views compute and draw without a window, so nothing they include
// may pull in a widget header.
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
    {"platform", 0}, {"model", 1},        {"views", 2},   {"development", 3},
    {"patterns", 4}, {"hydrostatics", 4}, {"nesting", 4}, {"mainwindow", 5},
    {"app", 6},
};
const std::set<std::string> kWindowFree = {"model", "views"};

struct Include {
  std::string name;
  bool quoted;
  int line;
};

// A source file by its path under src/ ("views/Editing.h") and its includes.
using SourceTree = std::map<std::string, std::vector<Include>>;

std::string folderOf(const std::string& path) { return path.substr(0, path.find('/')); }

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

bool isQtWidgetsHeader(const std::string& name) {
  if (name.rfind("QtWidgets/", 0) == 0 || name == "QtWidgets") return true;
  static const QString dir = QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/QtWidgets/";
  return QFileInfo::exists(dir + QString::fromStdString(name));
}

// Every breach of the rules, one text each.
std::vector<std::string> breaches(const SourceTree& tree) {
  std::vector<std::string> out;
  std::map<std::string, bool> widgetMemo;
  // Whether a project header pulls in a widget header, directly or through
  // the project headers it includes; the chain is returned in `via`.
  std::function<bool(const std::string&, std::string&, std::set<std::string>&)> pullsWidgets =
      [&](const std::string& header, std::string& via, std::set<std::string>& seen) {
        if (!seen.insert(header).second) return false;
        const auto found = tree.find(header);
        if (found == tree.end()) return false;
        for (const Include& inc : found->second) {
          if (!inc.quoted && isQtWidgetsHeader(inc.name)) {
            via = header + " -> <" + inc.name + ">";
            return true;
          }
          if (inc.quoted && pullsWidgets(inc.name, via, seen)) {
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
    for (const Include& inc : includes) {
      const std::string where = path + ":" + std::to_string(inc.line) + ": ";
      if (inc.quoted && inc.name.find('/') != std::string::npos) {
        const std::string target = folderOf(inc.name);
        const auto other = kLayers.find(target);
        if (other != kLayers.end() && target != folder && other->second >= layer->second)
          out.push_back(where + "includes \"" + inc.name + "\" of a layer not below " + folder);
      }
      if (!kWindowFree.count(folder)) continue;
      std::string via;
      std::set<std::string> seen;
      if (!inc.quoted && isQtWidgetsHeader(inc.name)) out.push_back(where + "includes the widget header <" + inc.name + ">");
      else if (inc.quoted && pullsWidgets(inc.name, via, seen)) out.push_back(where + "pulls in a widget header: " + via);
    }
  }
  return out;
}

TEST(Layering, FindsEachKindOfBreach) {
  const SourceTree tree = {
      {"platform/Area.h", {{"QWidget", false, 3}}},
      {"platform/Scale.h", {{"cmath", false, 1}}},
      {"model/Hull.h", {{"platform/Scale.h", true, 2}}},
      {"model/Bad.cpp", {{"model/Hull.h", true, 1}, {"views/View.h", true, 4}}},
      {"views/View.h", {{"platform/Area.h", true, 5}, {"model/Hull.h", true, 6}}},
      {"patterns/Run.cpp", {{"development/Strip.h", true, 1}, {"nesting/Sheet.h", true, 2}}},
      {"mainwindow/Form1.cpp", {{"QMainWindow", false, 1}, {"views/View.h", true, 2}}},
      {"tools/x.cpp", {}},
  };
  const std::vector<std::string> found = breaches(tree);
  const std::vector<std::string> expected = {
      "model/Bad.cpp:4: includes \"views/View.h\" of a layer not below model",
      "model/Bad.cpp:4: pulls in a widget header: views/View.h -> platform/Area.h -> <QWidget>",
      "patterns/Run.cpp:2: includes \"nesting/Sheet.h\" of a layer not below patterns",
      "tools/x.cpp: folder 'tools' has no layer",
      "views/View.h:5: pulls in a widget header: platform/Area.h -> <QWidget>",
  };
  EXPECT_EQ(found, expected);
}

TEST(Layering, TheSourceTreeKeepsItsLayers) {
  const SourceTree tree = readTree(SourcePath("src"));
  ASSERT_GT(tree.size(), 20u);
  ASSERT_TRUE(tree.count("views/Editing.h"));
  for (const std::string& breach : breaches(tree)) ADD_FAILURE() << breach;
}

}  // namespace
