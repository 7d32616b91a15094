/*
 * Gives Variant its numeric behaviour. arithmetic() turns any held value into an int64 or a
 * double. number(), the operators and the comparisons all go through it, so an empty value counts
 * as 0 and a text is parsed again at each use. Whole-number sums and differences use
 * overflow-checked builtins and are redone in doubles when the exact result would not fit.
 */
#include "forms/variant.h"

#include <cmath>

#include "forms/text.h"

namespace forms {

Variant Variant::text(std::string text) {
  Variant v;
  v.value_ = std::move(text);
  return v;
}

std::variant<std::int64_t, double> Variant::arithmetic() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  if (const auto* text = std::get_if<std::string>(&value_)) {
    const auto number = parseNumber(*text);
    if (!number) throw NotANumber("\"" + *text + "\" is not a number");
    // The 9.0e18 bound lies below the int64 maximum, so the cast stays in range. "3" and "1E+07"
    // become whole numbers; "3.5" stays a double.
    if (*number == std::floor(*number) && std::fabs(*number) < 9.0e18)
      return static_cast<std::int64_t>(*number);
    return *number;
  }
  // Only the empty alternative reaches here.
  return std::int64_t{0};
}

double Variant::number() const {
  return std::visit([](auto v) { return static_cast<double>(v); }, arithmetic());
}

bool Variant::spellsNumber() const {
  const auto* text = std::get_if<std::string>(&value_);
  // An empty value or a held number always counts as a number.
  return !text || parseNumber(*text).has_value();
}

std::string Variant::display() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
  // Fifteen significant digits make 0.1 + 0.2 display as "0.3".
  if (const auto* real = std::get_if<double>(&value_)) return formatDouble(*real);
  return "";
}

namespace {
template <typename Op, typename Checked>
Variant combine(std::variant<std::int64_t, double> a, std::variant<std::int64_t, double> b, Op op,
                Checked checked) {
  if (const auto* x = std::get_if<std::int64_t>(&a))
    if (const auto* y = std::get_if<std::int64_t>(&b)) {
      std::int64_t result = 0;
      // The builtins return true on overflow, so a false result means the exact sum fits.
      // INT64_MAX + 1 overflows and becomes the double 9.223372036854776e18.
      if (!checked(*x, *y, &result)) return Variant(result);
      return Variant(op(static_cast<double>(*x), static_cast<double>(*y)));  // widens
    }
  auto real = [](auto v) { return static_cast<double>(v); };
  return Variant(op(std::visit(real, a), std::visit(real, b)));
}
}  // namespace

Variant Variant::operator+(const Variant& other) const {
  return combine(
      arithmetic(), other.arithmetic(), [](double x, double y) { return x + y; },
      [](std::int64_t x, std::int64_t y, std::int64_t* r) { return __builtin_add_overflow(x, y, r); });
}

Variant Variant::operator-(const Variant& other) const {
  return combine(
      arithmetic(), other.arithmetic(), [](double x, double y) { return x - y; },
      [](std::int64_t x, std::int64_t y, std::int64_t* r) { return __builtin_sub_overflow(x, y, r); });
}

// Computed as 0 minus the value, so negating INT64_MIN widens to a double, and a text is parsed
// first.
Variant Variant::operator-() const { return Variant(0) - *this; }

}  // namespace forms
