#pragma once
// Shared pieces of the fuzz targets: a scratch folder as the current
// directory (the readers work there), the checks a target runs after each
// input, and a fingerprint of everything a read may change.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/SharedState.h"

namespace tarvel::fuzz {

// A violation is a crash, so libFuzzer keeps the input that caused it.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

inline void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

// Moves into a fresh folder in memory (or under TMPDIR), removed again when
// the run ends normally, since the readers work in the current directory.
// Called from LLVMFuzzerInitialize (ScratchFolder.cpp, linked into every
// target), before libFuzzer reads its arguments: corpus folders and file
// flags given relative to the starting folder are made absolute, and crash
// reports go to the starting folder.
inline void EnterScratchFolder(int* argc, char*** argv) {
  static std::string folder;
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  if (!folder.empty()) return;
  const std::filesystem::path start = std::filesystem::current_path();
  auto absolute = [&](const std::string& path) {
    return path.empty() ? path : (start / path).lexically_normal().string();
  };
  bool artifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    if (i > 0 && !arg.empty() && arg[0] != '-') {
      arg = absolute(arg);
    } else if (arg.rfind("-", 0) == 0 && arg.find('=') != std::string::npos) {
      const std::string name = arg.substr(1, arg.find('=') - 1);
      const std::string value = arg.substr(arg.find('=') + 1);
      static const char* const pathFlags[] = {"artifact_prefix", "exact_artifact_path", "dict", "features_dir",
                                              "merge_control_file", "seed_inputs", "data_flow_trace"};
      for (const char* flag : pathFlags)
        if (name == flag) {
          // A prefix is a folder or the start of a file name: keep its last part.
          arg = "-" + name + "=" + absolute(value) + (!value.empty() && value.back() == '/' ? "/" : "");
          artifactPrefix = artifactPrefix || name == "artifact_prefix";
        }
    }
    args.push_back(arg);
  }
  if (!artifactPrefix) args.push_back("-artifact_prefix=" + start.string() + "/");
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();

  // Every design write syncs to disk; in memory the run tries far more inputs.
  std::error_code noShm;
  const std::filesystem::path base = !std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", noShm)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "tarvel-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("no scratch folder");
  folder = pattern;
  std::filesystem::current_path(folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(folder, ignored);
  });
}

// Reads the input from the front: bytes, doubles and short texts, with
// zeros once it is used up.
class InputCursor {
 public:
  InputCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  double Double() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
    double v;
    static_assert(sizeof v == sizeof bits);
    __builtin_memcpy(&v, &bits, sizeof v);
    return v;
  }
  std::string Text(size_t maxLength) {
    size_t n = Byte() % (maxLength + 1);
    std::string t;
    while (n-- > 0 && pos_ < size_) t += static_cast<char>(data_[pos_++]);
    return t;
  }
  std::string Rest() {
    std::string t(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
    pos_ = size_;
    return t;
  }
  bool Empty() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

inline bool finiteVariant(const Variant& v) { return !v.IsNumber() || std::isfinite(v.Num()); }

// No NaN or infinity in the offsets, chine points, 3-D point sets or extents.
inline void CheckFiniteGeometry(const SharedState& s, const std::string& where) {
  auto fail = [&](const char* what, int i, int j, int k) {
    Fail(where + ": " + what + " (" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) +
         ") is not finite");
  };
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c) {
      if (!finiteVariant(s.OffsetX[b][c])) fail("OffsetX", b, c, 0);
      if (!finiteVariant(s.OffsetY[b][c])) fail("OffsetY", b, c, 0);
      if (!finiteVariant(s.OffsetZ[b][c])) fail("OffsetZ", b, c, 0);
    }
  for (int c = 0; c <= kMaxChines; ++c)
    for (int k = 0; k <= kChinePoints; ++k)
      for (int a = 0; a < 4; ++a) {
        if (!finiteVariant(s.ChinePoints[c][k][a])) fail("ChinePoints", c, k, a);
        if (!std::isfinite(s.View3DPoints[c][k][a])) fail("View3DPoints", c, k, a);
        if (!std::isfinite(s.View3DMirror[c][k][a])) fail("View3DMirror", c, k, a);
      }
  if (!finiteVariant(s.MaxX) || !finiteVariant(s.MaxY) || !finiteVariant(s.MaxZ)) Fail(where + ": extents not finite");
  if (!std::isfinite(s.ViewMargin) || !finiteVariant(s.MaxHalfBeam)) Fail(where + ": margin or beam not finite");
}

// A value as text with its kind, exact to the bit for numbers.
inline std::string describe(const Variant& v) {
  if (v.IsEmpty()) return "e:";
  if (v.IsText()) return "t:" + v.RawText();
  char buf[40];
  auto end = std::to_chars(buf, buf + sizeof buf, v.Num()).ptr;
  return "n:" + std::string(buf, end);
}

// Everything a design read or a repaint may touch, as text, so that two
// states compare with ==, and a failed comparison can be printed.
inline std::string Fingerprint(const SharedState& s) {
  std::string o;
  o.reserve(1 << 15);
  auto add = [&o](const std::string& t) {
    o += t;
    o += ' ';
  };
  auto addAll = [&](std::initializer_list<const Variant*> vs) {
    for (const Variant* v : vs) add(describe(*v));
  };
  add(describe(s.ChineCount));
  for (int b = 0; b < kBulkheads; ++b)
    for (int c = 0; c <= kMaxChines; ++c) addAll({&s.OffsetX[b][c], &s.OffsetY[b][c], &s.OffsetZ[b][c]});
  for (int c = 0; c <= kMaxChines; ++c)
    for (int k = 0; k <= kChinePoints; ++k)
      for (int a = 0; a < 4; ++a) add(describe(s.ChinePoints[c][k][a]));
  for (const Variant& f : s.FramePositions) add(describe(f));
  addAll({&s.MastLength, &s.BoomHeight, &s.MastStepPosition, &s.LuffLength, &s.HeadLength, &s.HeadAngle,
          &s.FootLength, &s.NestMeasureMode, &s.BallastWeight, &s.BallastStation, &s.BallastHeight,
          &s.BallastReserved, &s.PitchAngle, &s.AppliedPitch});
  for (const std::string* t : {&s.DesignerName, &s.HullInfo, &s.ContactInfo, &s.DesignDate, &s.DesignFileName})
    add("|" + *t);
  add(std::to_string(s.SelectedFigure));
  add("|" + s.Status().Text(1));
  add("|" + s.Status().Text(2));
  add(std::to_string(s.Form1.AutoSpline) + " " + s.Form1.Text3 + " " + std::to_string(s.Form1.VScroll1));
  for (const std::string& t : s.Form1.Text1) add("|" + t);
  add("|" + s.Form4.Text1 + "|" + s.Form4.Text11 + "|" + s.Form4.Text12 + "|" + s.Form4.Text13 + "|" +
      s.Form4.Label4 + "|" + s.Form4.Label11);
  add(std::to_string(s.Form4.Option1) + std::to_string(s.Form4.Option2) + std::to_string(s.Form4.Shape2Visible));
  for (const std::string& t : s.Form4.RigText) add("|" + t);
  return o;
}

}  // namespace tarvel::fuzz
