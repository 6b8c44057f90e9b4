#include "model/Variant.h"

#include "platform/NumberText.h"

namespace tarvel {

namespace {

// What Val(PlainNumber(x)) gives: x rounded to the 15 significant digits of
// its plain form, non-finite values 0. Whole numbers below 1e15 are their own
// plain form; every other value takes the way through the text, once.
double plainValue(double x) {
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) return x == 0.0 ? 0.0 : x;
  return Val(PlainNumber(x));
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
