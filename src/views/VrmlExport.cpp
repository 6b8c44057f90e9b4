/*
 * Builds the hull model as text lines in memory, then writes them to a file and copies it.
 * VrmlLines lists the points first, one side and then its mirror, and the face groups refer to
 * points by their place in that list, so the point order and the index arithmetic must change
 * together. Surfaces other than the top strip are written twice, with the corners in reverse
 * order, to colour their two sides differently.
 */
#include "views/VrmlExport.h"

#include "platform/Files.h"
#include "platform/NumberText.h"

namespace tarvel {

namespace {

constexpr double kMetresPerInch = 0.0254;
const std::string kIndent(14, ' ');

// The format ends in a blank, which parts the three numbers that pointLine joins.
std::string metres(double inches) { return FormatNumber(inches * kMetresPerInch, "0.000 "); }

std::string pointLine(double x, double y, double z) { return kIndent + metres(z) + metres(y) + metres(x) + ","; }

std::string index(int i) { return " " + std::to_string(i) + " "; }

// `afterSecond` is "," everywhere except in one line of the bulkhead group,
// which has always carried an extra blank there.
std::string faceLine(int i1, int i2, int i3, const char* afterSecond = ",") {
  // VRML ends a face's index list with -1.
  return kIndent + index(i1) + "," + index(i2) + afterSecond + index(i3) + ", -1 ,";
}

}  // namespace

std::string VrmlFileName(const std::string& designFileName) {
  size_t start = designFileName.find_first_not_of(' ');
  std::string name = start == std::string::npos ? std::string() : designFileName.substr(start);
  size_t slash = name.find_last_of("/\\");
  size_t base = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = name.rfind('.');
  // A dot before the base name belongs to a folder: in "hulls.old/skiff" the dot is at 5 and the
  // base at 10, so ".wrl" is added. "skiff.dat" has its base at 0 and is cut at 5.
  if (dot == std::string::npos || dot < base) return name + ".wrl";
  return name.substr(0, dot) + ".wrl";
}

std::vector<std::string> VrmlLines(const SharedState& s) {
  const int n = s.Chines();
  const int m = kChinePoints * n;
  // Place of a point in the list, with chine and point counted from 0; its mirrored twin lies m
  // further on. With 5 chines m is 65, so k(1, 2) is 15 and the twin is 80.
  auto k = [](int c, int p) { return kChinePoints * c + p; };
  auto pt = [&s](int c, int p, int coord) { return s.ChinePoints[c + 1][p + 1][coord].Num(); };

  std::vector<std::string> out;
  const double length = kMetresPerInch * s.ChinePoints[n][kChinePoints][3].Num();
  out.push_back("#VRML V1.0 ascii");
  out.push_back("PerspectiveCamera {");
  // For a length of 5 m the camera stands at x = 2.5 and z = 4.5.
  out.push_back("   position " + FormatNumber(0.5 * length, "0.00 ") +
                FormatNumber(kMetresPerInch * s.MaxY.Num(), "0.00 ") + FormatNumber(0.9 * length, "0.00"));
  out.push_back("}");
  out.push_back("Separator {  #  XYZ");
  out.push_back("   Coordinate3 {");
  out.push_back("      point [");
  // Only the half-breadth changes sign for the second side.
  for (int side = 1; side >= -1; side -= 2)
    for (int c = 0; c < n; ++c)
      for (int p = 0; p < kChinePoints; ++p) out.push_back(pointLine(side * pt(c, p, 1), pt(c, p, 2), pt(c, p, 3)));
  out.push_back("      ]");
  out.push_back("   }");

  auto group = [&out](const char* material, auto writeFaces) {
    out.push_back(material);
    out.push_back("   IndexedFaceSet {");
    out.push_back("      coordIndex [");
    writeFaces();
    out.push_back("      ]");
    out.push_back("   }");
  };
  const int intervals = kChinePoints - 1;
  auto strips = [&](auto faces) {
    for (int c = 0; c + 1 < n; ++c)
      for (int p = 0; p < intervals; ++p) faces(c, p);
  };

  group("   Material { diffuseColor 0.30 0.50 0.80  }", [&] {
    strips([&](int c, int p) {
      out.push_back(faceLine(k(c, p), k(c, p + 1), k(c + 1, p)));
      out.push_back(faceLine(k(c, p + 1), k(c + 1, p + 1), k(c + 1, p)));
    });
  });
  group("   Material { diffuseColor 0.80 0.50 0.50  }", [&] {
    strips([&](int c, int p) {
      out.push_back(faceLine(k(c, p), k(c + 1, p), k(c, p + 1)));
      out.push_back(faceLine(k(c, p + 1), k(c + 1, p), k(c + 1, p + 1)));
    });
  });
  // Mirroring reverses the turn of a triangle, so the corner order is swapped here to keep this
  // colour on the same face of the hull as on the first side.
  group("   Material { diffuseColor 0.30 0.50 0.80  }", [&] {
    strips([&](int c, int p) {
      out.push_back(faceLine(m + k(c, p), m + k(c + 1, p), m + k(c, p + 1)));
      out.push_back(faceLine(m + k(c, p + 1), m + k(c + 1, p), m + k(c + 1, p + 1)));
    });
  });
  group("   Material { diffuseColor 0.80 0.50 0.50  }", [&] {
    strips([&](int c, int p) {
      out.push_back(faceLine(m + k(c, p), m + k(c, p + 1), m + k(c + 1, p)));
      out.push_back(faceLine(m + k(c, p + 1), m + k(c + 1, p + 1), m + k(c + 1, p)));
    });
  });
  group("   Material { diffuseColor 0.00 0.70 0.00  transparency .5 }", [&] {
    for (int c = 0; c + 1 < n; ++c)
      for (int b = 0; b < kBulkheads; ++b) {
        // Bulkhead b stands at point index 3 * b, so b = 2 uses index 6. Two triangles span the
        // hull between chines c and c + 1 and their twins.
        out.push_back(faceLine(k(c, 3 * b), k(c + 1, 3 * b), m + k(c + 1, 3 * b)));
        out.push_back(faceLine(k(c, 3 * b), m + k(c + 1, 3 * b), m + k(c, 3 * b), ", "));
      }
  });
  group("   Material { diffuseColor 0.20 0.20 0.20  transparency .5 }", [&] {
    for (int c = 0; c + 1 < n; ++c)
      for (int b = 0; b < kBulkheads; ++b) {
        out.push_back(faceLine(k(c, 3 * b), m + k(c + 1, 3 * b), k(c + 1, 3 * b)));
        out.push_back(faceLine(k(c, 3 * b), m + k(c, 3 * b), m + k(c + 1, 3 * b)));
      }
  });
  group("   Material { diffuseColor 0.00 0.00 0.70  transparency .85 }", [&] {
    for (int p = 0; p < intervals; ++p) {
      // Joins the first chine to its mirror, closing the gap between the two sides.
      out.push_back(faceLine(k(0, p + 1), k(0, p), m + k(0, p)));
      out.push_back(faceLine(k(0, p + 1), m + k(0, p), m + k(0, p + 1)));
    }
  });
  group("   Material { diffuseColor 0.80 0.3 0.3  transparency .65 }", [&] {
    for (int p = 0; p < intervals; ++p) {
      out.push_back(faceLine(k(0, p + 1), m + k(0, p), k(0, p)));
      out.push_back(faceLine(k(0, p + 1), m + k(0, p + 1), m + k(0, p)));
    }
  });
  group("   Material { diffuseColor 0.10 0.10 0.10  transparency .80 }", [&] {
    const int top = n - 1;
    for (int p = 0; p < intervals; ++p) {
      // The last chine is joined to its mirror in one corner order only.
      out.push_back(faceLine(k(top, p), k(top, p + 1), m + k(top, p)));
      out.push_back(faceLine(k(top, p + 1), m + k(top, p + 1), m + k(top, p)));
    }
  });
  out.push_back("}");
  return out;
}

bool VrmlExport(SharedState& s) {
  s.RepaintMainWindow();
  const std::string file = VrmlFileName(s.DesignFileName);
  // A failed write leaves default.wrl untouched; a failed copy returns false with the model file
  // already written.
  if (!WriteLines(file, VrmlLines(s))) return false;
  return CopyFile(file, "default.wrl");
}

}  // namespace tarvel
