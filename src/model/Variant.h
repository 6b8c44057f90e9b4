#pragma once
// Most shared values are variants: empty, a number or a text. Empty counts as
// 0 where a number is needed and is written to a file as an empty line.
#include <string>

namespace tarvel {

class Variant {
 public:
  enum class Kind { Empty, Number, Text };

  Variant() = default;
  Variant(double v) : kind_(Kind::Number), num_(v) {}  // NOLINT: a number is a variant
  Variant(int v) : kind_(Kind::Number), num_(v) {}     // NOLINT
  Variant(const char* s) : kind_(Kind::Text), text_(s) {}           // NOLINT
  Variant(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}  // NOLINT

  Kind kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == Kind::Empty; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsText() const { return kind_ == Kind::Text; }

  // The number: empty gives 0, a text gives what it reads as.
  double Num() const;
  operator double() const { return Num(); }  // NOLINT: used as a number throughout
  // The text as a file or a box shows it: empty gives "", a number its plain form.
  std::string Str() const;
  const std::string& RawText() const { return text_; }

  void Clear() { *this = Variant(); }

 private:
  Kind kind_ = Kind::Empty;
  double num_ = 0.0;
  std::string text_;
};

}  // namespace tarvel
