#pragma once
// Most shared values are variants: empty, a number or a text. Empty counts as
// 0 where a number is needed and is written to a file as an empty line.
#include <cmath>
#include <string>

namespace tarvel {

class Variant {
 public:
  enum class Kind { Empty, Number, Text };

  Variant() = default;
  Variant(double v) : kind_(Kind::Number), num_(v) {}  // NOLINT: a number is a variant
  Variant(int v) : kind_(Kind::Number), num_(v) {}     // NOLINT
  Variant(const char* s);   // NOLINT
  Variant(std::string s);   // NOLINT

  // A number stored into a variant that held one keeps its text buffer; a
  // repaint stores thousands of them.
  Variant& operator=(double v) {
    kind_ = Kind::Number;
    num_ = v;
    settled_ = false;
    text_.clear();
    return *this;
  }
  Variant& operator=(int v) { return *this = static_cast<double>(v); }

  Kind kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == Kind::Empty; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsText() const { return kind_ == Kind::Text; }

  // The number: empty gives 0, a text what it reads as (read once, when the
  // text is stored).
  double Num() const { return num_; }
  operator double() const { return Num(); }  // NOLINT: used as a number throughout
  // The number with infinities and NaN taken as 0, for computations on
  // values that a file or an entry may have pushed out of range.
  double FiniteNum() const { return std::isfinite(num_) ? num_ : 0.0; }
  // The text as a file or a box shows it: empty gives "", a number its plain form.
  std::string Str() const;
  const std::string& RawText() const { return text_; }

  // Turns the value into the number that its plain form reads as (what
  // Val(Str()) gives: a number keeps the 15 significant digits of that form,
  // non-finite ones become 0; a text becomes what it reads as; empty becomes
  // 0) and returns it. The variant remembers when its number already is such
  // a value, so a value met again costs nothing.
  double MakePlainNumber();

  void Clear() { *this = Variant(); }

 private:
  Kind kind_ = Kind::Empty;
  bool settled_ = false;  // a number that reads back from its plain form unchanged
  double num_ = 0.0;
  std::string text_;
};

}  // namespace tarvel
