#include "platform/PagePrinter.h"

namespace tarvel {

namespace {
constexpr double kRecordedDotsPerTwip = 600.0 / 1440.0;
}  // namespace

RecordingPagePrinter::RecordingPagePrinter(double widthTwips, double heightTwips, bool isAvailable)
    : width(widthTwips), height(heightTwips), available(isAvailable) {}

DrawingSurface& RecordingPagePrinter::Page() {
  if (!open) {
    // The default page becomes 12240 * 600 / 1440 = 5100 by 6600 pixels.
    open = std::make_unique<RecordingSurface>(static_cast<int>(width * kRecordedDotsPerTwip),
                                              static_cast<int>(height * kRecordedDotsPerTwip));
  }
  return *open;
}

void RecordingPagePrinter::SetFont(double points, bool isBold) {
  Page();
  openFontPoints = points;
  openBold = isBold;
}

JobOutcome RecordingPagePrinter::EndDoc() {
  if (!open) return JobOutcome::PageNotStarted;
  std::unique_ptr<RecordingSurface> page = std::move(open);
  if (refuses) return JobOutcome::PageNotStarted;
  if (noPageFile) return JobOutcome::NoPageFile;
  if (refusesFromJob > 0 && static_cast<int>(jobs.size()) + 1 >= refusesFromJob) return JobOutcome::Refused;
  jobs.push_back(Job{page->ops, openFontPoints, openBold, page->DrawWidth()});
  return JobOutcome::Sent;
}

}  // namespace tarvel
