#include "model/Variant.h"

#include "platform/NumberText.h"

namespace tarvel {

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
      num_ = PlainNumberValue(num_);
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
