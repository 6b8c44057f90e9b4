#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number prefix of text starting at i (after blanks), 0 if none.
size_t numberPrefix(std::string_view text, size_t i, bool* hasDigits) {
  size_t start = i;
  size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && isDigit(text[i])) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) { ++i; ++digits; }
  }
  *hasDigits = digits > 0;
  if (!*hasDigits) return 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && isDigit(text[j])) { ++j; ++expDigits; }
    if (expDigits > 0) i = j;
  }
  return i - start;
}

// The largest magnitude of 15 significant digits that reads back: a value
// above it would be written rounded up past the largest double and read back
// as 0, so it is written as this instead (rounded toward zero).
constexpr double kLargestWritten = 1.79769313486231e308;

double writable(double value) {
  if (value > kLargestWritten) return kLargestWritten;
  if (value < -kLargestWritten) return -kLargestWritten;
  return value;
}

// A value that is no number is written as a word, which reads back as 0
// like any text without digits, so no reader takes it for a figure.
std::string nonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

size_t skipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

}  // namespace

double Val(std::string_view text) {
  size_t i = skipBlanks(text);
  bool hasDigits = false;
  size_t len = numberPrefix(text, i, &hasDigits);
  if (len == 0) return 0.0;
  // from_chars ignores the process locale (Qt sets it from the environment)
  // and takes no leading '+'.
  const char* first = text.data() + i;
  const char* last = first + len;
  if (*first == '+') ++first;
  double v = 0.0;
  // Out of range (underflow or overflow) gives no usable number: 0.
  if (std::from_chars(first, last, v).ec != std::errc()) return 0.0;
  if (!std::isfinite(v)) return 0.0;
  return v == 0.0 ? 0.0 : v;  // no negative zero
}

bool ValTooLarge(std::string_view text) {
  size_t i = skipBlanks(text);
  bool hasDigits = false;
  size_t len = numberPrefix(text, i, &hasDigits);
  if (len == 0) return false;
  const char* first = text.data() + i;
  const char* last = first + len;
  if (*first == '+') ++first;
  double v = 0.0;
  if (std::from_chars(first, last, v).ec != std::errc::result_out_of_range) return false;
  // Out of range is too large or too small: a value of magnitude 1 or more
  // before its exponent with a positive exponent, or one with more whole
  // digits than the exponent takes away, is too large.
  const std::string_view number(first, static_cast<size_t>(last - first));
  const size_t e = number.find_first_of("Ee");
  const std::string_view mantissa = number.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    const std::string_view digits = number.substr(e + 1);
    std::from_chars(digits.data() + (digits.size() && digits[0] == '+' ? 1 : 0), digits.data() + digits.size(),
                    exponent);
  }
  // Position of the first significant digit relative to the point.
  long whole = 0;
  bool seen = false;
  long leadingZeros = 0;
  bool afterPoint = false;
  for (char ch : mantissa) {
    if (ch == '.') { afterPoint = true; continue; }
    if (ch < '0' || ch > '9') continue;
    if (!seen && ch == '0') { if (afterPoint) ++leadingZeros; continue; }
    seen = true;
    if (!afterPoint) ++whole;
  }
  const long magnitude = whole > 0 ? whole + exponent : exponent - leadingZeros;
  return magnitude > 0;
}

bool IsNumeric(std::string_view text) {
  bool hasDigits = false;
  return numberPrefix(text, skipBlanks(text), &hasDigits) > 0;
}

std::string PlainNumber(double value) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  if (value == 0.0) return "0";
  value = writable(value);
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  size_t e = s.find('e');
  if (e == std::string::npos) return s;
  // "1.5e-07" -> "1.5E-07": the exponent keeps at least two digits.
  std::string mant = s.substr(0, e);
  char sign = s[e + 1];
  std::string digits = s.substr(e + 2);
  while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
  return mant + "E" + sign + digits;
}

double PlainNumberValue(double value) {
  if (!std::isfinite(value) || value == 0.0) return 0.0;
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return value;
  value = writable(value);
  // The exponent rewriting of the plain form does not change the value.
  char buf[40];
  auto printed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  double v = 0.0;
  auto read = std::from_chars(buf, printed.ptr, v);
  if (read.ec != std::errc() || !std::isfinite(v)) return 0.0;
  return v == 0.0 ? 0.0 : v;
}

namespace {

// The decimal digits of |value| rounded half away from zero to `decimals`
// places, decided on the value's 15-significant-digit decimal text.
// Returns integer and fraction digit strings.
void roundedDigits(double value, int decimals, std::string* intPart, std::string* fracPart) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  // d.dddddddddddddde[+-]XX, independent of the process locale
  std::string s(buf, res.ptr);
  size_t e = s.find('e');
  int exp = std::atoi(s.c_str() + e + 1);
  std::string mant = s.substr(0, 1) + s.substr(2, e - 2);  // 15 digits
  // Position of the decimal point within mant: after (exp + 1) digits.
  int pointPos = exp + 1;
  std::string digits;
  if (pointPos <= 0) {
    digits = std::string(-pointPos, '0') + mant;
    pointPos = 0;
  } else {
    digits = mant;
    if (static_cast<int>(digits.size()) < pointPos) digits.append(pointPos - digits.size(), '0');
  }
  // digits with the point after pointPos digits; keep pointPos + decimals digits.
  int keep = pointPos + decimals;
  if (static_cast<int>(digits.size()) < keep + 1) digits.append(keep + 1 - digits.size(), '0');
  bool roundUp = digits[keep] >= '5';
  std::string kept = digits.substr(0, keep);
  if (roundUp) {
    int i = keep - 1;
    while (i >= 0) {
      if (kept[i] == '9') { kept[i] = '0'; --i; }
      else { ++kept[i]; break; }
    }
    if (i < 0) { kept.insert(kept.begin(), '1'); ++pointPos; }
  }
  *intPart = kept.substr(0, pointPos);
  *fracPart = kept.substr(pointPos);
  size_t nz = intPart->find_first_not_of('0');
  *intPart = nz == std::string::npos ? "" : intPart->substr(nz);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  // Split the pattern into literal prefix, number part and literal suffix.
  size_t first = pattern.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(pattern);
  const bool finite = std::isfinite(value);
  if (finite) value = writable(value);
  size_t last = first;
  size_t point = std::string_view::npos;
  for (size_t i = first; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '0' || c == '#') last = i;
    else if (c == '.' && point == std::string_view::npos) point = i;
    else break;
  }
  std::string_view prefix = pattern.substr(0, first);
  std::string_view suffix = pattern.substr(last + 1);
  if (point != std::string_view::npos && point > last) {
    // "0." with no decimal placeholders: the point is part of the number.
    suffix = pattern.substr(point + 1);
  }
  std::string_view intPat = pattern.substr(first, (point == std::string_view::npos || point > last ? last + 1 : point) - first);
  std::string_view fracPat = point == std::string_view::npos ? std::string_view{}
                            : (point > last ? std::string_view{} : pattern.substr(point + 1, last - point));
  if (!finite) return std::string(prefix) + nonFiniteText(value) + std::string(suffix);
  int decimals = static_cast<int>(fracPat.size());
  std::string ip, fp;
  roundedDigits(value, decimals, &ip, &fp);
  int minInt = 0;
  for (char c : intPat) if (c == '0') ++minInt;
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, minInt - ip.size(), '0');
  // Optional trailing decimals ('#') are dropped when zero.
  int required = 0;
  for (size_t i = 0; i < fracPat.size(); ++i) if (fracPat[i] == '0') required = static_cast<int>(i) + 1;
  while (static_cast<int>(fp.size()) > required && fp.back() == '0') fp.pop_back();
  bool nonZero = ip.find_first_not_of('0') != std::string::npos || fp.find_first_not_of('0') != std::string::npos;
  std::string out(prefix);
  if (value < 0 && nonZero) out += '-';
  out += ip;
  if (point != std::string_view::npos) out += '.';
  out += fp;
  out += suffix;
  return out;
}

double RoundDecimals(double value, int decimals) {
  std::string pattern = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
  return Val(FormatNumber(value, pattern));
}

}  // namespace tarvel
