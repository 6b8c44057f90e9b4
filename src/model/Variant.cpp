#include "model/Variant.h"

#include <charconv>

#include "platform/NumberText.h"

namespace tarvel {

namespace {

// What Val(PlainNumber(x)) gives: x rounded to the 15 significant digits of
// its plain form, non-finite values 0. Done on the stack, without the
// exponent rewriting of the plain form, which does not change the value.
double plainValue(double x) {
  if (!std::isfinite(x) || x == 0.0) return 0.0;
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) return x;
  char buf[40];
  auto printed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  double v = 0.0;
  auto read = std::from_chars(buf, printed.ptr, v);
  // At the top of the range the 15 digits round beyond the largest double;
  // the plain form holds such values to one it can read back.
  if (read.ec == std::errc::result_out_of_range && std::fabs(x) > 1e308) return Val(PlainNumber(x));
  if (read.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return v == 0.0 ? 0.0 : v;
}

}  // namespace

Variant::Variant(const char* s) : kind_(Kind::Text), text_(s) { num_ = Val(text_); }

Variant::Variant(std::string s) : kind_(Kind::Text), text_(std::move(s)) { num_ = Val(text_); }

std::string Variant::Str() const {
  switch (kind_) {
    case Kind::Number: return PlainNumber(num_);
    case Kind::Text: return text_;
    case Kind::Empty: break;
  }
  return {};
}

double Variant::MakePlainNumber() {
  if (kind_ == Kind::Number) {
    if (!settled_) {
      num_ = plainValue(num_);
      // Fifteen significant digits survive the way from text to number and
      // back, so the result reads back as itself.
      settled_ = true;
    }
    return num_;
  }
  // A text reads as its number, which may carry more digits than the plain
  // form keeps: it settles at its next reading.
  const double v = num_;
  *this = v;
  return v;
}

}  // namespace tarvel
