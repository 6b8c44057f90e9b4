#include "platform/desktop/QtPagePrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/desktop/PaintSurface.h"

namespace tarvel {

namespace {
constexpr double kTwipsPerInch = 1440;
}  // namespace

QtPagePrinter::QtPagePrinter(std::string printerName) : name_(std::move(printerName)) {}

namespace {
QPrinterInfo chosen(const std::string& name) {
  return name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
}
}  // namespace

QtPagePrinter::~QtPagePrinter() {
  // A document left open is sent, as ending the program sends it.
  if (page_) EndDoc();
}

bool QtPagePrinter::Available() { return !pdfStem_.empty() || !chosen(name_).isNull(); }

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

// The painter's device is the printable area, in the printer's dots; the
// page's size comes from the same rectangle so that the user scale keeps one
// inch the same size across and up.
double QtPagePrinter::PageWidth() { return printer().width() * kTwipsPerInch / printer().resolution(); }

double QtPagePrinter::PageHeight() { return printer().height() * kTwipsPerInch / printer().resolution(); }

DrawingSurface& QtPagePrinter::Page() {
  if (!page_) page_ = std::make_unique<PaintSurface>(&printer());
  return *page_;
}

void QtPagePrinter::SetFont(double points, bool bold) {
  PaintSurface& page = static_cast<PaintSurface&>(Page());
  QFont font = page.Font();
  font.setPointSizeF(points);
  font.setBold(bold);
  page.SetFont(font);
}

bool QtPagePrinter::EndDoc() {
  // The painter begins with the first thing drawn; a printer that refused it
  // has no page to send.
  const bool sent = page_ && page_->Painting();
  if (page_) {
    page_->End();
    page_.reset();
  }
  if (sent) ++jobs_;
  printer_.reset();
  return sent;
}

}  // namespace tarvel
