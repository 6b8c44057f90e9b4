#include "platform/desktop/QtPagePrinter.h"

#include <cups/cups.h>

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <memory>
#include <utility>
#include <vector>

#include "platform/desktop/PaintSurface.h"

namespace tarvel {

namespace {

constexpr double kTwipsPerInch = 1440;

QPrinterInfo chosen(const std::string& name) {
  return name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
}

// A desktop printer's name is a CUPS destination, with its instance after
// a slash when it has one.
std::pair<std::string, std::string> destination(const std::string& printerName) {
  const size_t slash = printerName.find('/');
  if (slash == std::string::npos) return {printerName, {}};
  return {printerName.substr(0, slash), printerName.substr(slash + 1)};
}

struct FreeDestination {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;

// The destination as the scheduler and the user's saved options (an
// lpoptions instance) give it; none for an unknown name.
Destination namedDestination(const std::string& printerName) {
  const auto [name, instance] = destination(printerName);
  if (name.empty()) return nullptr;
  return Destination(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str()));
}

// The options Qt's own CUPS submission gives a job of this printer's setup.
std::vector<std::pair<std::string, std::string>> jobOptions(const QPrinter& p) {
  std::vector<std::pair<std::string, std::string>> options;
  options.emplace_back("media", p.pageLayout().pageSize().key().toStdString());
  if (p.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(p.copyCount()));
    if (p.collateCopies()) options.emplace_back("Collate", "True");
  }
  const bool landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
  switch (p.duplex()) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", landscape ? "two-sided-short-edge" : "two-sided-long-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  if (landscape) options.emplace_back("landscape", "");
  return options;
}

}  // namespace

QtPagePrinter::QtPagePrinter(std::string printerName) : name_(std::move(printerName)) {}

QtPagePrinter::~QtPagePrinter() {
  // A document left open is sent, as ending the program sends it.
  if (page_) EndDoc();
}

bool QtPagePrinter::Available() { return !pdfStem_.empty() || !chosen(name_).isNull(); }

std::string QtPagePrinter::Name() {
  if (!pdfStem_.empty()) return pdfStem_;
  return chosen(name_).printerName().toStdString();
}

bool QtPagePrinter::AcceptsJobs() {
  if (!pdfStem_.empty()) return true;
  const Destination dest = namedDestination(Name());
  if (!dest) return false;
  // A scheduler that does not say counts as accepting: only a "false" refuses.
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  return !accepting || std::string(accepting) != "false";
}

QPrinter& QtPagePrinter::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(chosen(name_), QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(docName_));
    if (!pdfStem_.empty()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(QString::fromStdString(pdfStem_ + "-" + std::to_string(jobs_ + 1) + ".pdf"));
    }
  }
  return *printer_;
}

// Qt gives no temporary path at all for a TMPDIR that names no folder; the
// folder meant is then the one TMPDIR names.
std::string QtPagePrinter::PageFolder() {
  const QString folder = QDir::tempPath();
  return (folder.isEmpty() ? qEnvironmentVariable("TMPDIR") : folder).toStdString();
}

// The page file is made when the page is, not with the printer, so that a
// run refused after reading the page's size leaves none behind; EndDoc
// removes it. A file name without ".pdf" keeps the printer's own setup, and
// Qt then writes the page there instead of sending it.
bool QtPagePrinter::makePageFile(QPrinter& device) {
  const QString folder = QDir::tempPath();
  if (folder.isEmpty()) return false;  // the path below would be in the root
  auto file = std::make_unique<QTemporaryFile>(folder + "/tarvel-page-XXXXXX");
  if (!file->open()) return false;
  file->close();
  device.setOutputFileName(file->fileName());
  pageFile_ = std::move(file);
  return true;
}

// The painter's device is the printable area, in the printer's dots; the
// page's size comes from the same rectangle so that the user scale keeps one
// inch the same size across and up.
double QtPagePrinter::PageWidth() { return printer().width() * kTwipsPerInch / printer().resolution(); }

double QtPagePrinter::PageHeight() { return printer().height() * kTwipsPerInch / printer().resolution(); }

DrawingSurface& QtPagePrinter::Page() {
  if (!page_) {
    // Without a file to draw the page into, Qt would send the job itself,
    // unseen: the page does not start.
    QPrinter& device = printer();
    const bool drawable = !pdfStem_.empty() || makePageFile(device);
    page_ = std::make_unique<PaintSurface>(drawable ? &device : nullptr);
  }
  return *page_;
}

void QtPagePrinter::SetFont(double points, bool bold) {
  PaintSurface& page = static_cast<PaintSurface&>(Page());
  QFont font = page.Font();
  font.setPointSizeF(points);
  font.setBold(bold);
  page.SetFont(font);
}

JobOutcome QtPagePrinter::submit() {
  const std::string printerName = printer_->printerName().toStdString();
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [option, value] : jobOptions(*printer_))
    count = cupsAddOption(option.c_str(), value.c_str(), count, &options);
  // The destination's own options go with the job, as lp sends them, under
  // the page's: an option the page sets keeps the page's value.
  if (const Destination dest = namedDestination(printerName)) {
    for (int i = 0; i < dest->num_options; ++i) {
      const cups_option_t& saved = dest->options[i];
      if (!cupsGetOption(saved.name, count, options)) count = cupsAddOption(saved.name, saved.value, count, &options);
    }
  }
  const int job = cupsPrintFile(destination(printerName).first.c_str(),
                                pageFile_->fileName().toLocal8Bit().constData(), docName_.c_str(), count, options);
  if (job <= 0) refusal_ = cupsLastErrorString();
  cupsFreeOptions(count, options);
  return job > 0 ? JobOutcome::Sent : JobOutcome::Refused;
}

JobOutcome QtPagePrinter::EndDoc() {
  // The painter begins with the first thing drawn; a printer that refused it
  // has no page to send.
  JobOutcome outcome = page_ && page_->Painting() ? JobOutcome::Sent : JobOutcome::PageNotStarted;
  if (page_ && pdfStem_.empty() && !pageFile_) outcome = JobOutcome::NoPageFile;
  refusal_.clear();
  if (page_) {
    page_->End();
    page_.reset();
  }
  if (outcome == JobOutcome::Sent && pdfStem_.empty()) outcome = submit();
  if (outcome == JobOutcome::Sent) ++jobs_;
  printer_.reset();
  pageFile_.reset();
  return outcome;
}

}  // namespace tarvel
