#include "forms/random.h"

#include <bit>

namespace forms {

namespace {
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

std::uint64_t Generator::step() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return mix(state_);
}

double Generator::next() { return static_cast<double>(step() >> 11) * 0x1.0p-53; }

void Generator::seed(double number) {
  // The state goes on from where it was, with the number folded in: the same number twice gives
  // two different states.
  state_ = mix(state_ ^ mix(std::bit_cast<std::uint64_t>(number) + 0x632be59bd9b4e019ULL));
}

}  // namespace forms
