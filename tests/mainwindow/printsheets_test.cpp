// Prints the sample hull's nested sheets through Qt's printer support and
// reads the PDF files back with poppler's tools: once on a real CUPS queue
// that writes PDF files, as the default printer of this process only
// (tools/print-queue.sh makes the queue; the test command names it in
// PRINTER and LPDEST, and in TARVEL_PRINT_QUEUE and TARVEL_PRINT_DIR), once
// as Qt's own PDF output with the default printer's page setup. The queue is
// also turned away from jobs for a moment (cupsreject) and back (cupsaccept).
// The runs on the queue point TMPDIR at a folder of their own, to see that
// no page file stays behind. Without the queue or the tools, the test in
// question skips.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "nesting/PartCommands.h"
#include "nesting/PartOutlines.h"
#include "nesting/SheetPrinting.h"
#include "nesting/SheetView.h"
#include "patterns/PatternRun.h"
#include "platform/PagePrinter.h"
#include "platform/RecordingSurface.h"
#include "platform/desktop/QtPagePrinter.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> pdfsIn(const fs::path& dir) {
  std::set<fs::path> out;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error))
    if (entry.path().extension() == ".pdf") out.insert(entry.path());
  return out;
}

std::set<fs::path> filesIn(const fs::path& dir) {
  std::set<fs::path> out;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) out.insert(entry.path());
  return out;
}

// Points TMPDIR, where the printer makes its page files, at `folder` while
// it lives.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const fs::path& folder)
      : had_(qEnvironmentVariableIsSet("TMPDIR")), previous_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QByteArray::fromStdString(folder.string()));
  }
  ~TemporaryFolder() {
    if (had_) {
      qputenv("TMPDIR", previous_);
    } else {
      qunsetenv("TMPDIR");
    }
  }

 private:
  bool had_;
  QByteArray previous_;
};

// Runs a tool and gives its standard output; empty when it did not run.
std::string run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().toStdString();
}

bool havePoppler() { return !run("pdfinfo", {"-v"}).empty() || !run("which", {"pdfinfo"}).empty(); }

bool onePage(const std::string& info) { return std::regex_search(info, std::regex("Pages:\\s+1\\n")); }

// The sample hull's pattern run, every part put on the three default sheets.
void nestTheSampleHull(NestingData& d, NestingControls& c) {
  SharedState s;
  s.RepaintMainWindow();  // the chine points of the sample hull
  PatternRun(s, {});
  LoadPartOutlines(d, c);
  for (int k = 1; k <= d.PartCount; ++k) ClickPartList(d, k - 1);
  RecordingSurface view;
  RefreshSheetView(view, d, c);
}

// Prints the sample hull's nest on the default printer's page setup into
// PDF files named `stem`-1.pdf and on; gives the number of pages sent.
int printSampleToPdf(const std::string& stem, ScriptedDialogs& dialogs) {
  NestingData d;
  NestingControls c;
  nestTheSampleHull(d, c);
  QtPagePrinter printer;
  printer.PrintToPdfFiles(stem);
  PrintSheets(d, c, printer, dialogs);
  return printer.JobsSent();
}

// The print queue of the test and the folder it writes its files into.
struct Queue {
  std::string name;
  fs::path folder;
};
std::optional<Queue> printQueue() {
  const char* queue = std::getenv("TARVEL_PRINT_QUEUE");
  const char* folder = std::getenv("TARVEL_PRINT_DIR");
  if (!queue || !folder) return std::nullopt;
  return Queue{queue, folder};
}

// The files with `title` in their names that the queue wrote since `before`.
// The queue names its files after the job's title; another run printing at
// the same time has another.
std::vector<fs::path> newFiles(const Queue& q, const std::set<fs::path>& before, const std::string& title) {
  std::vector<fs::path> made;
  for (const fs::path& p : pdfsIn(q.folder))
    if (!before.count(p) && p.filename().string().find(title) != std::string::npos) made.push_back(p);
  return made;
}

// A run on the queue of the sample hull's nest, with TMPDIR at a folder of
// the test's own, "tmp", that the printer's page files must not outlive.
// Skips without the queue.
class PrintOnTheQueue : public testing::Test {
 protected:
  void SetUp() override {
    queue = printQueue();
    if (!queue) GTEST_SKIP() << "no PDF print queue (tools/print-queue.sh sets one up)";
    nestTheSampleHull(d, c);
    ASSERT_TRUE(fs::create_directory("tmp"));
    tmp.emplace(fs::absolute("tmp"));
  }

  std::optional<Queue> queue;
  NestingData d;
  NestingControls c;
  std::optional<TemporaryFolder> tmp;
};

// The default printer path: a CUPS queue that turns each job into a PDF file.
TEST_F(PrintOnTheQueue, EachSheetIsAPrintJobOfOnePage) {
  ASSERT_EQ(QPrinterInfo::defaultPrinterName().toStdString(), queue->name)
      << "PRINTER or LPDEST must name the queue for this process";
  QtPagePrinter printer;
  ASSERT_TRUE(printer.Available()) << "print queue " << queue->name << " is not available";
  const std::string title = "tarvel-test-" + std::to_string(QCoreApplication::applicationPid());
  printer.SetDocumentName(title);
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) not installed";

  ASSERT_GE(d.PartCount, 4);
  const std::set<fs::path> before = pdfsIn(queue->folder);
  ScriptedDialogs dialogs;
  PrintSheets(d, c, printer, dialogs);
  EXPECT_EQ(dialogs.beeps, 3);
  ASSERT_EQ(printer.JobsSent(), 3);
  EXPECT_EQ(filesIn("tmp"), std::set<fs::path>{}) << "a page file stayed behind";

  // The queue writes its files after the jobs are sent; a file is whole
  // once pdfinfo reads its page count.
  std::vector<fs::path> made;
  std::vector<std::string> infos;
  for (int wait = 0; wait < 600; ++wait) {
    made = newFiles(*queue, before, title);
    infos.clear();
    if (made.size() >= 3) {
      for (const fs::path& pdf : made) infos.push_back(run("pdfinfo", {QString::fromStdString(pdf.string())}));
      if (std::all_of(infos.begin(), infos.end(), onePage)) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(made.size(), 3u) << "the queue wrote " << made.size() << " files into " << queue->folder;
  for (size_t i = 0; i < made.size(); ++i) EXPECT_TRUE(onePage(infos[i])) << made[i] << "\n" << infos[i];
  for (const fs::path& pdf : made) fs::remove(pdf);
}

// The outer edges of the green sheet box on a page, in points from the
// paper's top-left corner, from the page drawn at `dpi` without smoothing.
std::optional<QRectF> greenBox(const QString& pdf, int dpi) {
  if (run("pdftoppm", {"-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf,
                       "page"})
          .empty() &&
      !QFile::exists("page.png"))
    return std::nullopt;
  const QImage image("page.png");
  QFile::remove("page.png");
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.green() < 96 || pixel.red() > 64 || pixel.blue() > 64) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  const double point = 72.0 / dpi;
  return QRectF(QPointF(left * point, top * point), QPointF((right + 1) * point, (bottom + 1) * point));
}

// The pages as Qt's printer support writes them, with the page setup the
// default printer gets, margins included: read back as text and as an image.
TEST(PrintSheetsTest, ThePagesAreToScaleAndCarryTheHeaderAndTheNames) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) not installed";
  ScriptedDialogs dialogs;
  ASSERT_EQ(printSampleToPdf("sheet", dialogs), 3);

  // Where the box must stand: the sheet's length and 5 % of it either side
  // across the printable area, the sheet's width centred on its height with
  // one inch the same size both ways.
  QPrinter setup(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  setup.setOutputFormat(QPrinter::PdfFormat);
  const QRectF area = setup.pageLayout().paintRect(QPageLayout::Point);
  ASSERT_LT(area.width(), setup.pageLayout().fullRect(QPageLayout::Point).width()) << "a page setup with margins";
  const double length = 96, width = 48, across = 1.1 * length;
  const double perInch = area.width() / across;
  const double height = area.height() / perInch;  // inches of sheet the page's height holds
  const QRectF expected(area.left() + 0.05 * length * perInch,
                        area.top() + ((height - width) / 2) * perInch, length * perInch, width * perInch);

  for (int n = 1; n <= 3; ++n) {
    const QString pdf = QString::fromStdString("sheet-" + std::to_string(n) + ".pdf");
    EXPECT_TRUE(onePage(run("pdfinfo", {pdf}))) << n;
    // pdftotext rebuilds blanks from the gaps between glyphs and makes one
    // of the header's two; the recorded pages pin the text itself.
    const std::string text =
        std::regex_replace(run("pdftotext", {"-layout", pdf, "-"}), std::regex(" +"), " ");
    EXPECT_NE(text.find("Tarvel 48 x 96, sheet " + std::to_string(n) + " of 3"), std::string::npos) << text;
    if (n == 1) {
      EXPECT_NE(text.find("transom.vq"), std::string::npos) << text;
    }

    const std::optional<QRectF> box = greenBox(pdf, 300);
    ASSERT_TRUE(box) << "no green sheet box on page " << n;
    EXPECT_NEAR(box->width() / box->height(), length / width, 0.002 * length / width) << n;
    // Within a pixel and the line's width.
    const double slack = 72.0 / 300 + 0.5;
    EXPECT_NEAR(box->left(), expected.left(), slack) << n;
    EXPECT_NEAR(box->top(), expected.top(), slack) << n;
    EXPECT_NEAR(box->right(), expected.right(), slack) << n;
    EXPECT_NEAR(box->bottom(), expected.bottom(), slack) << n;
  }
}

// Turns the queue away from jobs while it lives, and back to accepting them
// however the test ends: its destructor accepts again, and a watcher outside
// this process does so once the process is gone, should it die first.
class RefusingQueue {
 public:
  explicit RefusingQueue(std::string queue) : queue_(std::move(queue)) {
    QProcess::startDetached("sh", {"-c", "while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; cupsaccept \"$2\"",
                                   "watcher", QString::number(QCoreApplication::applicationPid()),
                                   QString::fromStdString(queue_)});
    refusing_ = QProcess::execute("cupsreject", {QString::fromStdString(queue_)}) == 0;
  }
  ~RefusingQueue() { QProcess::execute("cupsaccept", {QString::fromStdString(queue_)}); }
  bool Refusing() const { return refusing_; }

 private:
  std::string queue_;
  bool refusing_ = false;
};

// Asks no printer whether it takes jobs and says it does: the queue's answer
// comes only when a job is sent, as from one that stops taking jobs after
// the run has begun.
class SaysItAccepts : public PagePrinter {
 public:
  explicit SaysItAccepts(PagePrinter& printer) : printer_(printer) {}
  bool Available() override { return printer_.Available(); }
  std::string Name() override { return printer_.Name(); }
  bool AcceptsJobs() override { return true; }
  double PageWidth() override { return printer_.PageWidth(); }
  double PageHeight() override { return printer_.PageHeight(); }
  DrawingSurface& Page() override { return printer_.Page(); }
  void SetFont(double points, bool bold) override { printer_.SetFont(points, bold); }
  JobOutcome EndDoc() override { return printer_.EndDoc(); }
  std::string PageFolder() override { return printer_.PageFolder(); }
  std::string RefusalReason() override { return printer_.RefusalReason(); }

 private:
  PagePrinter& printer_;
};

// A queue that refuses jobs prints nothing and says so once, naming itself:
// asked before the first sheet, or, when the run did not ask, on the first
// job sent, with the reason the queue gives. Neither run leaves a page file.
TEST_F(PrintOnTheQueue, AQueueThatRefusesJobsPrintsNothingAndSaysSo) {
  const std::string title = "tarvel-refused-" + std::to_string(QCoreApplication::applicationPid());
  const std::set<fs::path> before = pdfsIn(queue->folder);
  {
    QtPagePrinter printer;
    printer.SetDocumentName(title);
    ASSERT_EQ(printer.Name(), queue->name);
    EXPECT_TRUE(printer.AcceptsJobs());
  }
  {
    RefusingQueue refusing(queue->name);
    if (!refusing.Refusing()) GTEST_SKIP() << "cupsreject " << queue->name << " was not allowed";
    for (const bool asks : {true, false}) {
      SCOPED_TRACE(asks ? "asked before the first sheet" : "refused when sent");
      QtPagePrinter printer;
      printer.SetDocumentName(title);
      EXPECT_FALSE(printer.AcceptsJobs());
      SaysItAccepts unasked(printer);
      ScriptedDialogs dialogs;
      PrintSheets(d, c, asks ? static_cast<PagePrinter&>(printer) : unasked, dialogs);
      EXPECT_EQ(printer.JobsSent(), 0);
      EXPECT_EQ(dialogs.beeps, 0);
      ASSERT_EQ(dialogs.messages.size(), 2u);  // the warning, then one message
      const std::string& text = dialogs.messages[1].text;
      EXPECT_NE(text.find("\"" + queue->name + "\""), std::string::npos) << text;
      EXPECT_NE(text.find(asks ? "does not accept jobs" : "sheet 1"), std::string::npos) << text;
      // The scheduler's own words, which the run's do not hold.
      if (!asks) {
        EXPECT_NE(text.find("not accepting jobs"), std::string::npos) << text;
      }
      EXPECT_EQ(filesIn("tmp"), std::set<fs::path>{}) << "a page file stayed behind";
    }
  }
  QtPagePrinter printer;
  EXPECT_TRUE(printer.AcceptsJobs()) << "the queue takes jobs again";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const std::vector<fs::path> made = newFiles(*queue, before, title);
  EXPECT_TRUE(made.empty()) << made.front();
  for (const fs::path& pdf : made) fs::remove(pdf);
}

// A sheet the page cannot show to scale is refused after the page's size is
// read from the queue, and leaves no page file behind.
TEST_F(PrintOnTheQueue, ASheetThePageCannotHoldLeavesNoPageFile) {
  d.SheetLength = 5.95e307;
  d.StripLength = 3 * d.SheetLength;
  QtPagePrinter printer;
  ScriptedDialogs dialogs;
  PrintSheets(d, c, printer, dialogs);
  EXPECT_EQ(printer.JobsSent(), 0);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].text.find("too large"), std::string::npos) << dialogs.messages[1].text;
  EXPECT_EQ(filesIn("tmp"), std::set<fs::path>{}) << "a page file stayed behind";
}

// A TMPDIR that names no folder: the page is made nowhere else, not in the
// root, and the one message names the folder.
TEST_F(PrintOnTheQueue, AMissingTemporaryFolderPrintsNothingAndSaysSo) {
  const auto pageFiles = [] {
    std::set<fs::path> out;
    for (const fs::path& p : filesIn("/"))
      if (p.filename().string().rfind("tarvel-page-", 0) == 0) out.insert(p);
    return out;
  };
  const std::set<fs::path> inTheRoot = pageFiles(), here = filesIn(".");
  const fs::path missing = fs::absolute("no-such-tmp");
  TemporaryFolder missingTmp(missing);
  QtPagePrinter printer;
  ScriptedDialogs dialogs;
  PrintSheets(d, c, printer, dialogs);
  EXPECT_EQ(printer.JobsSent(), 0);
  EXPECT_EQ(dialogs.beeps, 0);
  ASSERT_EQ(dialogs.messages.size(), 2u);  // the warning, then one message
  const std::string& text = dialogs.messages[1].text;
  EXPECT_NE(text.find("\"" + missing.string() + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("nothing was printed"), std::string::npos) << text;
  EXPECT_EQ(pageFiles(), inTheRoot);
  EXPECT_EQ(filesIn("."), here);
  EXPECT_FALSE(fs::exists(missing));
}

// A page the printer cannot start (here: a PDF file that cannot be made)
// ends the run with one message, and nothing counts as sent.
TEST(PrintSheetsTest, APrinterThatRefusesThePageEndsTheRun) {
  ScriptedDialogs dialogs;
  EXPECT_EQ(printSampleToPdf("no-such-folder/sheet", dialogs), 0);
  EXPECT_EQ(dialogs.beeps, 0);
  ASSERT_EQ(dialogs.messages.size(), 2u);  // the warning, then one message
  EXPECT_EQ(dialogs.messages[1].buttons, MsgButtons::Ok);
  EXPECT_FALSE(fs::exists("no-such-folder"));
}

}  // namespace
}  // namespace tarvel
