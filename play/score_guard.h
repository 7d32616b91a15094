#pragma once

#include <cstdint>

// The score, kept so that a memory editor can neither find it by the value on the screen nor
// change it unnoticed. It lives in three copies, each scrambled with keys of its own that are new
// at every run, so no copy holds the plain bits of the number. A read takes the value at least two
// copies agree on, and repair() (the first step of every tick) puts any copy changed from outside
// back to that value.
class GuardedScore {
 public:
  GuardedScore(float value = 0);  // NOLINT(google-explicit-constructor)
  GuardedScore(const GuardedScore& other) : GuardedScore(static_cast<float>(other)) {}
  GuardedScore& operator=(const GuardedScore& other) { return *this = static_cast<float>(other); }
  GuardedScore& operator=(float value);
  operator float() const;  // NOLINT(google-explicit-constructor)

  // Undoes a change made from outside; true when there was one.
  bool repair();

  // The words as they lie in memory, for tests that play the memory editor.
  std::uint32_t* storage() { return copies_; }

 private:
  std::uint32_t encode(int copy, std::uint32_t bits) const;
  std::uint32_t decode(int copy) const;
  std::uint32_t trusted() const;

  std::uint32_t keys_[3];
  std::uint32_t copies_[3];
};
