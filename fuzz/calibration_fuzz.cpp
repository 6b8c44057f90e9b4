// The plotter calibration file: whatever it holds, both scales come out
// finite and positive, so no pattern is ever drawn at a scale of 0 or NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "model/PlotterScale.h"
#include "platform/Files.h"

using namespace tarvel;
using namespace tarvel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The root-drive file is looked for in this empty folder, so the current
  // directory's file is the one read.
  static const bool rootMade [[maybe_unused]] = std::filesystem::create_directory("root");
  if (!ReplaceFile("zel32.dat", std::string(reinterpret_cast<const char*>(data), size)))
    Fail("cannot write the calibration file");
  SharedState s;
  s.PlotterScaleX = -3.0;
  s.PlotterScaleY = std::nan("");
  LoadPlotterScale(s, "root");
  for (const Variant* v : {&s.PlotterScaleX, &s.PlotterScaleY})
    Check(v->IsNumber() && std::isfinite(v->Num()) && v->Num() > 0, "a plotter scale is not a positive number");
  return 0;
}
