/*
 * Keeps at most one document open, created by the first Page or SetFont call and closed by EndDoc,
 * which copies it into jobs unless the printer refuses.
 */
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

bool RecordingPagePrinter::EndDoc() {
  if (!open) return false;
  const bool sent = !refuses;
  if (sent) jobs.push_back(Job{open->ops, openFontPoints, openBold, open->DrawWidth()});
  // Dropped even when refused, so the next Page call starts empty.
  open.reset();
  return sent;
}

}  // namespace tarvel
