#pragma once

#include <cstdint>

#include "forms/ports.h"

namespace forms {

// A 64-bit generator (splitmix64 steps) whose seeding mixes the number into its state.
class Generator : public Random {
 public:
  explicit Generator(std::uint64_t state = 0x5641534b4f4c494dULL) : state_(state) {}
  double next() override;
  void seed(double number) override;

 private:
  std::uint64_t step();
  std::uint64_t state_;
};

}  // namespace forms
