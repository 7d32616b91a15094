#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's conversions between numbers and text. They never look at the user's locale: a
// period is the decimal point everywhere.
namespace forms {

// The number that a text spells: blanks around it, a sign, digits with an optional period and an
// optional exponent ("-12", " 3.5 ", "1E+07"). Anything else spells no number.
std::optional<double> parseNumber(std::string_view text);

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

// A line read as a 16-bit or 32-bit whole number: the number it spells, rounded half to even;
// nothing when it spells no number or the result lies outside the range.
std::optional<std::int16_t> toInt16(std::string_view text);
std::optional<std::int32_t> toInt32(std::string_view text);
// A line read as a place or a score, which the game keeps in singles: a 32-bit whole number held
// in a single. Nothing, too, when that single would be written out again as a number beyond the
// 32-bit range, so that whatever reads is written and read again.
std::optional<float> toWholeSingle(std::string_view text);
// The number a line spells as a double, nothing when it spells none.
std::optional<double> toDouble(std::string_view text);

// The two truth words of the game's files.
inline constexpr std::string_view TrueWord = "True";
inline constexpr std::string_view FalseWord = "False";
std::string_view truthWord(bool value);
std::optional<bool> toBool(std::string_view text);

// A single-precision number as plain decimal text with at most seven significant digits and no
// blank: 90, 90.01199, -0.4, 42525. The score label and the game's files use it.
std::string formatSingle(float value);
// A double as plain decimal text with at most fifteen significant digits.
std::string formatDouble(double value);

// A time difference, as a fraction of a day, written as a time of day: H:MM:SS ("0:01:05").
// A difference below zero (play across midnight) counts from the day before.
std::string formatElapsed(double fractionOfDay);

}  // namespace forms
