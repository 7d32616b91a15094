#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace forms {

// A text that spells no number was used as a number.
struct NotANumber : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value that holds nothing, a whole number, a double or a text. In comparisons and arithmetic
// it counts as a number: nothing as 0, a text as the number it spells. Arithmetic leaves a
// number; whole numbers stay exact and widen to a double instead of overflowing.
class Variant {
 public:
  Variant() = default;
  Variant(int value) : value_(std::int64_t{value}) {}  // NOLINT(google-explicit-constructor)
  Variant(std::int64_t value) : value_(value) {}       // NOLINT(google-explicit-constructor)
  Variant(double value) : value_(value) {}             // NOLINT(google-explicit-constructor)
  static Variant text(std::string text);

  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isWhole() const { return std::holds_alternative<std::int64_t>(value_); }

  // The number it counts as. Throws NotANumber for a text that spells none.
  double number() const;
  // Whether it counts as a number (always, but for a text that spells none).
  bool spellsNumber() const;

  // The display form: a text unchanged, a number as plain decimal text.
  std::string display() const;

  Variant operator+(const Variant& other) const;
  Variant operator-(const Variant& other) const;
  Variant operator-() const;
  Variant& operator+=(const Variant& other) { return *this = *this + other; }
  Variant& operator-=(const Variant& other) { return *this = *this - other; }

  friend bool operator==(const Variant& a, const Variant& b) { return a.number() == b.number(); }
  friend auto operator<=>(const Variant& a, const Variant& b) { return a.number() <=> b.number(); }
  friend bool operator==(const Variant& a, double b) { return a.number() == b; }
  friend auto operator<=>(const Variant& a, double b) { return a.number() <=> b; }

 private:
  // The value as a number variant: nothing becomes 0, a text the number it spells.
  std::variant<std::int64_t, double> arithmetic() const;

  std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

}  // namespace forms
