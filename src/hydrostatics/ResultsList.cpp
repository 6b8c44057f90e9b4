#include "hydrostatics/ResultsList.h"

#include <cmath>

#include "hydrostatics/HullSums.h"
#include "platform/NumberText.h"

namespace tarvel {
namespace {

constexpr const char* kInch = "\"";
constexpr double kSquareInchesPerFoot = 144;

}  // namespace

std::string HydroStatusLine(const SharedState& s) {
  // The texts after the digits belong to the patterns: the volume follows
  // "lbs @" and the hull speed "HS:" without a blank.
  std::string t = "WL:" + FormatNumber(s.WaterlineHeight.Num(), "0.0") + kInch;
  t += "  Displ:" + FormatNumber(s.Displacement, "0 lbs @");
  t += FormatNumber(s.DisplacedVolume.Num() / kCubicInchesPerFoot, "0.00 ft3  CB:");
  t += FormatNumber(s.CbZ.Num(), "0.0") + kInch;
  t += "  LWL:" + FormatNumber(s.WaterlineLength, "0") + kInch;
  t += "  D/L:" + FormatNumber(s.DLRatio.Num(), "0  HS:");
  t += FormatNumber(s.DisplacementSpeed.Num(), "0.0 kt");
  return t;
}

std::vector<std::string> ResultsLines(const SharedState& s) {
  const double length = s.WaterlineLength;
  // The speed the D/L ratio allows has no root for a negative length.
  const double limitedSpeed = length >= 0 ? s.SLRatio.Num() * std::sqrt(length / 12) : 0;
  // The inch mark follows the lines whose pattern ends in a unit too, and
  // the lateral area's square feet: the lines read that way.
  return {
      "Waterline heighth: " + FormatNumber(s.WaterlineHeight.Num(), "0.0 in.") + kInch,
      "Displacement: " + FormatNumber(s.Displacement, "0 lbs"),
      "Displaced volume: " + FormatNumber(s.DisplacedVolume.Num() / kCubicInchesPerFoot, "0.00 ft3"),
      "Center of buoyancy, Z: " + FormatNumber(s.CbZ.Num(), "0.0 in.") + kInch,
      "Center of buoyancy, Y: " + FormatNumber(s.CbY.Num(), "0.0 in.") + kInch,
      "Center of Lateral Area, Z: " + FormatNumber(s.ClaZ.Num(), "0.0 in.") + kInch,
      "Center of Lateral Area, Y: " + FormatNumber(s.ClaY.Num(), "0.0 in.") + kInch,
      "Lateral Area: " + FormatNumber(s.LateralArea.Num() / kSquareInchesPerFoot, "0.00 ft2") + kInch,
      "Length of Waterline: " + FormatNumber(length, "0") + kInch,
      "Prismatic Coeff: " + FormatNumber(s.PrismaticCoeff.Num(), "0.00"),
      "Buttock angle: " + FormatNumber(s.ButtockAngle.Num(), "0.0") + " deg.",
      "Disp. Hull Speed: " + FormatNumber(s.DisplacementSpeed.Num(), "0.00 kt"),
      "D/L ratio: " + FormatNumber(s.DLRatio.Num(), "0"),
      "S/L ratio: " + FormatNumber(s.SLRatio.Num(), "0.00"),
      "D/L limited speed: " + FormatNumber(limitedSpeed, "0.00 kt."),
  };
}

void ShowResultsLines(SharedState& s, const std::vector<std::string>& lines) {
  s.Form1.Combo1Items.clear();
  s.Form1.Combo1Text = "Results";
  s.Form1.Combo1Items = lines;
  s.Form1.Combo1Visible = true;
}

void SelectResultsLine(SharedState& s, int index) {
  const auto& items = s.Form1.Combo1Items;
  if (index >= 0 && index < static_cast<int>(items.size())) s.Form1.Combo1Text = items[index];
  s.ResultsIndex = index;
}

void ReportResults(SharedState& s) {
  ShowResultsLines(s, ResultsLines(s));
  // A remembered index beyond the lines selects nothing.
  const int index = s.ResultsIndex;
  if (index > -1 && index < static_cast<int>(s.Form1.Combo1Items.size())) SelectResultsLine(s, index);
}

}  // namespace tarvel
