#include "platform/desktop/PagePrinter.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/desktop/PaintSurface.h"

namespace tarvel {

namespace {
constexpr double kTwipsPerPoint = 20;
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

double QtPagePrinter::PageWidth() {
  return printer().pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPagePrinter::PageHeight() {
  return printer().pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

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

void QtPagePrinter::EndDoc() {
  if (page_) {
    page_->End();
    page_.reset();
    ++jobs_;
  }
  printer_.reset();
}

}  // namespace tarvel
