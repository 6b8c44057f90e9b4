#pragma once
// Number text as the program reads and writes it: a period is the decimal
// point everywhere, whatever the user's locale.
#include <string>
#include <string_view>

namespace tarvel {

// Reads the number at the start of a text: leading blanks are skipped, an
// optional sign, digits with one period, an optional exponent (E or e with
// an optional sign and digits). Reading stops at the first character that
// cannot continue the number ("58''" gives 58); a text without digits gives 0.
double Val(std::string_view text);

// True when the text starts with a number too large for a double, which
// Val reads as 0 ("1E999"); a number too small to hold is not too large.
bool ValTooLarge(std::string_view text);
// True when the text starts (after blanks) with something Val reads as a number.
bool IsNumeric(std::string_view text);

// The plain form: up to 15 significant digits, no trailing zeros or point,
// exponent form ("1E-05") only for very small or very large magnitudes.
// Every written number reads back: magnitudes whose 15 digits would round up
// past the largest double are written as 1.79769313486231E+308. A value
// that is no number is written as "Infinity", "-Infinity" or "NaN", a
// text without digits, which reads back as 0.
std::string PlainNumber(double value);
// What Val(PlainNumber(value)) gives, without writing the text: the value
// rounded to the plain form's 15 significant digits, non-finite values 0.
double PlainNumberValue(double value);

// Formats through a pattern such as "0", "0.0", "0.00", "0.000", "0.##" or
// "0.00 ft3": digits placeholders '0' (always shown) and '#' (shown when not a
// trailing zero); the point is always shown when the pattern has one ("0.##"
// gives "38." for 38). Halves round away from zero, decided on the decimal
// value to 15 significant digits, so 82.55 in "0.0" gives 82.6 even though its
// binary value lies just below. Other characters are copied as they stand.
// A value that is no number takes the plain form's word in place of the
// digits ("0.00 ft3" gives "Infinity ft3").
std::string FormatNumber(double value, std::string_view pattern);

// Rounds to the given number of decimals the way FormatNumber does.
double RoundDecimals(double value, int decimals);

}  // namespace tarvel
