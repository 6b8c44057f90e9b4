#pragma once
// The page printer: one page per document, each document sent as a print
// job of its own. The page is drawn through a DrawingSurface in the user
// scale the caller sets; what falls outside the page is cut off.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingSurface.h"
#include "platform/RecordingSurface.h"

namespace tarvel {

// What became of a document that was ended.
enum class JobOutcome {
  Sent,
  // No page was open, or the printer refused to start it.
  PageNotStarted,
  // The page could not be made in the folder it waits in before it goes
  // to the printer (PageFolder): nothing reached the printer.
  NoPageFile,
  // The page was drawn, but the printer did not take the job.
  Refused,
};

class PagePrinter {
 public:
  virtual ~PagePrinter() = default;
  // Whether there is a printer to print on.
  virtual bool Available() = 0;
  // The printer's name as its users know it.
  virtual std::string Name() = 0;
  // Whether the printer takes jobs now: a queue can be there and still
  // refuse every job sent to it.
  virtual bool AcceptsJobs() = 0;
  // The width and height in twips of the page's printable area, which the
  // user scale spans: the paper less the printer's margins.
  virtual double PageWidth() = 0;
  virtual double PageHeight() = 0;
  // The page of the document being drawn; the first use starts a document.
  virtual DrawingSurface& Page() = 0;
  virtual void SetFont(double points, bool bold) = 0;
  // Ends the document: the page goes to the printer as one job. Unless it
  // was sent, nothing reached the printer.
  virtual JobOutcome EndDoc() = 0;
  // The folder a page waits in before it goes to the printer.
  virtual std::string PageFolder() = 0;
  // The printer's own words for why it refused the last job; empty when it
  // gave none.
  virtual std::string RefusalReason() = 0;
};

// Records every document as the list of what was drawn on its page.
class RecordingPagePrinter : public PagePrinter {
 public:
  struct Job {
    std::vector<Primitive> ops;
    double fontPoints = 0;
    bool bold = false;
    int drawWidth = 1;
  };
  // Letter paper, portrait, without margins, at 600 dots per inch.
  RecordingPagePrinter(double widthTwips = 12240, double heightTwips = 15840, bool available = true);
  bool Available() override { return available; }
  std::string Name() override { return "Recorder"; }
  bool AcceptsJobs() override { return acceptsJobs; }
  double PageWidth() override { return width; }
  double PageHeight() override { return height; }
  DrawingSurface& Page() override;
  void SetFont(double points, bool bold) override;
  JobOutcome EndDoc() override;
  std::string PageFolder() override { return pageFolder; }
  std::string RefusalReason() override { return refusalReason; }

  double width, height;
  bool available;
  bool acceptsJobs = true;
  // A printer that refuses to start every page: EndDoc records nothing.
  bool refuses = false;
  // The number, from 1, of the first job the printer refuses to take once
  // its page is drawn, as a queue does that stops taking jobs mid-run;
  // 0 for none.
  int refusesFromJob = 0;
  std::string refusalReason;
  // The folder the pages wait in, and whether no page can be made there
  // (EndDoc then records nothing).
  std::string pageFolder = "/tmp";
  bool noPageFile = false;
  std::vector<Job> jobs;
  // The document being drawn, not yet ended.
  std::unique_ptr<RecordingSurface> open;
  double openFontPoints = 0;
  bool openBold = false;
};

}  // namespace tarvel
