/*
 * Converts between numbers and text with a period as the decimal point, whatever the locale.
 * parseNumber checks the blanks, the sign and the first character itself and leaves the rest to
 * from_chars. The whole-number readers round its result half to even and then check the range. The
 * writers take to_chars scientific text apart into plain decimal digits, and formatElapsed writes
 * a fraction of a day as H:MM:SS.
 */
#include "forms/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace forms {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed, so a stray CR or LF left in a line makes parseNumber spell no
// number.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal text of a value rounded to `digits` significant digits, with no exponent and no
// trailing zeros.
std::string plainDecimal(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  char buffer[64];
  // d.ddddde[+-]xx, whatever the user's locale.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const auto e = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, e))
    if (isDigit(c)) mantissa += c;
  int exponent = 0;
  // from_chars takes no leading plus, so a '+' after the 'e' is stepped over first.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  // The digits stand for 0.d1d2d3... x 10^(exponent + 1).
  const int point = exponent + 1;  // digits before the decimal point
  std::string out;
  // Example: 90.01199 with 7 digits is "9.001199e+01", giving mantissa 9001199 and point 2, so
  // "90.01199". 0.004 gives mantissa 4 and point -2, so "0." then two zeros then 4. 42525 gives
  // point 5, as long as the mantissa, so no decimal point.
  if (point <= 0) {
    out = "0." + std::string(static_cast<size_t>(-point), '0') + mantissa;
  } else if (static_cast<size_t>(point) >= mantissa.size()) {
    out = mantissa + std::string(static_cast<size_t>(point) - mantissa.size(), '0');
  } else {
    out = mantissa.substr(0, static_cast<size_t>(point)) + "." +
          mantissa.substr(static_cast<size_t>(point));
  }
  return negative ? "-" + out : out;
}

// The range is checked on the rounded value: for int16, 32767.4 rounds to 32767 and passes, while
// 32767.5 rounds to 32768 and gives nothing.
template <typename Int>
std::optional<Int> toWhole(std::string_view text) {
  const auto number = parseNumber(text);
  if (!number) return std::nullopt;
  const double whole = roundHalfEven(*number);
  if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
      whole > static_cast<double>(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(whole);
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars also takes "inf" and "nan"; the game's texts are digits only.
  if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used, so "12abc" or "1.5 x" spells no number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

double roundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  // fmod keeps the sign, so for -2.5 the floor -3 gives -1, not 0, and the result is -2, the even
  // neighbour.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<std::int16_t> toInt16(std::string_view text) { return toWhole<std::int16_t>(text); }
std::optional<std::int32_t> toInt32(std::string_view text) { return toWhole<std::int32_t>(text); }
std::optional<double> toDouble(std::string_view text) { return parseNumber(text); }

std::optional<float> toWholeSingle(std::string_view text) {
  const auto value = toInt32(text);
  if (!value) return std::nullopt;
  // A float holds whole numbers exactly only up to 2^24; larger ones round to a nearby value.
  const auto held = static_cast<float>(*value);
  // Example: 2147483647 becomes the float 2147483648, which formats as "2147484000", beyond the
  // int32 range, so nothing is returned.
  if (!toInt32(formatSingle(held))) return std::nullopt;
  return held;
}

std::string_view truthWord(bool value) { return value ? TrueWord : FalseWord; }

std::optional<bool> toBool(std::string_view text) {
  // The match is exact: no trimming and no other letter case.
  if (text == TrueWord) return true;
  if (text == FalseWord) return false;
  return std::nullopt;
}

// Seven significant digits hide the float's binary noise: 0.1f formats as "0.1".
std::string formatSingle(float value) { return plainDecimal(value, 7); }
std::string formatDouble(double value) { return plainDecimal(value, 15); }

std::string formatElapsed(double fractionOfDay) {
  if (fractionOfDay < 0) fractionOfDay += 1;
  // Rounded to whole seconds. The % 86400 turns a value that rounds to a full day into 0:00:00.
  // Example: -0.01 becomes 0.99, which is 85536 seconds and gives 23:45:36.
  auto seconds = static_cast<long long>(std::floor(fractionOfDay * 86400.0 + 0.5)) % 86400;
  if (seconds < 0) seconds += 86400;
  const auto twoDigits = [](long long n) {
    // The hours get no leading zero; only minutes and seconds are padded to two digits.
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
         twoDigits(seconds % 60);
}

}  // namespace forms
