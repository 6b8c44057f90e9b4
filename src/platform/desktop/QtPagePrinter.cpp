#include "platform/desktop/QtPagePrinter.h"

#include <cups/cups.h>

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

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
  const auto [name, instance] = destination(Name());
  if (name.empty()) return false;
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  if (!dest) return false;
  // A scheduler that does not say counts as accepting: only a "false" refuses.
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const bool accepts = !accepting || std::string(accepting) != "false";
  cupsFreeDests(1, dest);
  return accepts;
}

QPrinter& QtPagePrinter::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(chosen(name_), QPrinter::HighResolution);
    printer_->setDocName(QString::fromStdString(docName_));
    if (!pdfStem_.empty()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(QString::fromStdString(pdfStem_ + "-" + std::to_string(jobs_ + 1) + ".pdf"));
    } else {
      // A file name without ".pdf" keeps the printer's own setup, and Qt
      // then writes the page there instead of sending it.
      pageFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/tarvel-page-XXXXXX");
      if (pageFile_->open()) {
        pageFile_->close();
        printer_->setOutputFileName(pageFile_->fileName());
      } else {
        pageFile_.reset();
      }
    }
  }
  return *printer_;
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
    page_ = std::make_unique<PaintSurface>(pdfStem_.empty() && !pageFile_ ? nullptr : &device);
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
  const std::string name = destination(printer_->printerName().toStdString()).first;
  cups_option_t* options = nullptr;
  int count = 0;
  for (const auto& [option, value] : jobOptions(*printer_))
    count = cupsAddOption(option.c_str(), value.c_str(), count, &options);
  const int job =
      cupsPrintFile(name.c_str(), pageFile_->fileName().toLocal8Bit().constData(), docName_.c_str(), count, options);
  cupsFreeOptions(count, options);
  return job > 0 ? JobOutcome::Sent : JobOutcome::Refused;
}

JobOutcome QtPagePrinter::EndDoc() {
  // The painter begins with the first thing drawn; a printer that refused it
  // has no page to send.
  JobOutcome outcome = page_ && page_->Painting() ? JobOutcome::Sent : JobOutcome::PageNotStarted;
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
