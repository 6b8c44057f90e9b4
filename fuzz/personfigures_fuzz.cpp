// The person-figure file: the first line of the input is typed into the
// height box, the first byte after it picks the thumbnail, the rest is
// "persons.fig". The thumbnails, the selected figure and its place in the
// main view stay finite through selection, mirroring and turning.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/Files.h"
#include "platform/RecordingSurface.h"
#include "views/PersonFigures.h"

using namespace tarvel;
using namespace tarvel::fuzz;

namespace {

// Scans every slot up to and including kMaxFigurePoints, not just those below the current count,
// so a bad value left past the figure's end is caught too. The count itself must be finite before
// its range is tested.
void checkFigure(const SharedState& s, const char* where) {
  for (int i = 0; i <= kMaxFigurePoints; ++i)
    if (!std::isfinite(s.FigureX[i]) || !std::isfinite(s.FigureY[i]))
      Fail(std::string(where) + ": a figure point is not finite");
  for (const Variant* v : {&s.FigurePointCount, &s.FigureOffsetX, &s.FigureOffsetY, &s.FigureWeight})
    Check(finiteVariant(*v), std::string(where) + ": a figure value is not finite");
  Check(s.FigurePointCount.Num() >= 0 && s.FigurePointCount.Num() <= kMaxFigurePoints,
        std::string(where) + ": point count outside 0..100");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t eol = input.find('\n');
  const std::string height = eol == std::string::npos ? input : input.substr(0, eol);
  const std::string rest = eol == std::string::npos ? std::string() : input.substr(eol + 1);
  // The cast to unsigned char matters where char is signed: byte 0xFF gives 255 % 9 = 3, while a
  // plain char would give -1 and an index below the first thumbnail. An input without a line break
  // is all height text; it leaves the figure file empty and picks thumbnail 0.
  const int index = rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % kFigureThumbnails;
  if (!ReplaceFile(kFigureFileName, rest.empty() ? rest : rest.substr(1))) Fail("cannot write the figure file");

  SharedState s;
  std::array<RecordingSurface, kFigureThumbnails> boxes;
  std::array<DrawingSurface*, kFigureThumbnails> thumbnails{};
  for (int k = 0; k < kFigureThumbnails; ++k) thumbnails[k] = &boxes[k];
  const std::vector<PersonFigure> figures = DrawFigureThumbnails(s, thumbnails);
  Check(figures.size() <= static_cast<size_t>(kFigureThumbnails), "more than nine figures");
  for (const PersonFigure& f : figures) {
    // The equal lengths are checked first because the loop below indexes Y by the size of X.
    Check(f.X.size() == f.Y.size() && f.X.size() <= static_cast<size_t>(kMaxFigurePoints), "figure size");
    for (size_t i = 0; i < f.X.size(); ++i)
      Check(std::isfinite(f.X[i]) && std::isfinite(f.Y[i]), "a read figure point is not finite");
  }
  for (const RecordingSurface& box : boxes)
    for (const Primitive& p : box.ops)
      Check(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2),
            "a thumbnail primitive is not finite");

  SetFigureHeightText(s, height);
  // The index is drawn from the thumbnail places, not from the figures read, so with a short or
  // empty file the click may fall on a place that has no figure.
  ClickFigureThumbnail(s, index);
  checkFigure(s, "after the selection");
  // The turn and both flips act on the same state one after another, so a failure reported "after
  // turning" may come from any of the three.
  TurnFigure90(s);
  FlipFigureV(s);
  FlipFigureH(s);
  checkFigure(s, "after turning");
  return 0;
}
