#pragma once
#include <memory>
#include <string>

#include "platform/PagePrinter.h"

class QPrinter;
class QTemporaryFile;

namespace tarvel {

class PaintSurface;

// The desktop's default printer, or the named one, through Qt's printer
// support and CUPS. Each document is a new QPrinter, so that each page is a
// job of its own. Qt draws the page into a file and the job goes to CUPS
// from here, since Qt does not say when CUPS refuses a job.
class QtPagePrinter : public PagePrinter {
 public:
  explicit QtPagePrinter(std::string printerName = {});
  ~QtPagePrinter() override;
  bool Available() override;
  std::string Name() override;
  bool AcceptsJobs() override;
  double PageWidth() override;
  double PageHeight() override;
  DrawingSurface& Page() override;
  void SetFont(double points, bool bold) override;
  JobOutcome EndDoc() override;
  std::string PageFolder() override;
  std::string RefusalReason() override { return refusal_; }
  int JobsSent() const { return jobs_; }
  // Writes each document as a PDF file instead, named the given stem, a
  // hyphen, the document's number from 1 and ".pdf".
  void PrintToPdfFiles(std::string stem) { pdfStem_ = std::move(stem); }
  // The jobs' title in the printer's queue.
  void SetDocumentName(std::string name) { docName_ = std::move(name); }

 private:
  QPrinter& printer();
  bool makePageFile(QPrinter& device);
  JobOutcome submit();
  std::string name_;
  std::string pdfStem_;
  std::string docName_ = "Tarvel";
  std::unique_ptr<QPrinter> printer_;
  // The page of the job being drawn, before it goes to CUPS.
  std::unique_ptr<QTemporaryFile> pageFile_;
  std::unique_ptr<PaintSurface> page_;
  std::string refusal_;
  int jobs_ = 0;
};

}  // namespace tarvel
