/*
 * Keeps a float in three copies, each encoded with its own key drawn at construction, and gives
 * the value most copies agree on. Assignment re-encodes the float's bits into every copy; repair()
 * re-encodes only the copies that disagree.
 */
#include "play/score_guard.h"

#include <bit>
#include <random>

namespace {
std::uint32_t rotate(std::uint32_t x, int by) { return std::rotl(x, by); }
}  // namespace

GuardedScore::GuardedScore(float value) {
  static std::random_device device;
  // The low bit is set, so no key is zero.
  for (auto& key : keys_) key = device() | 1U;
  *this = value;
}

std::uint32_t GuardedScore::encode(int copy, std::uint32_t bits) const {
  switch (copy) {
    case 0: return bits ^ keys_[0];
    case 1: return rotate(bits, 11) ^ keys_[1];
    default: return ~rotate(bits, 23) + keys_[2];
  }
}

std::uint32_t GuardedScore::decode(int copy) const {
  switch (copy) {
    case 0: return copies_[0] ^ keys_[0];
    case 1: return rotate(copies_[1] ^ keys_[1], -11);
    // Undoes copy 2's encoding in reverse order: subtract the key, complement, rotate back by 23.
    default: return rotate(~(copies_[2] - keys_[2]), -23);
  }
}

std::uint32_t GuardedScore::trusted() const {
  const std::uint32_t a = decode(0), b = decode(1), c = decode(2);
  // When copy 0 agrees with either other copy, its value wins.
  if (a == b || a == c) return a;
  return b == c ? b : a;  // three different values: keep the first copy's
}

GuardedScore& GuardedScore::operator=(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int copy = 0; copy < 3; ++copy) copies_[copy] = encode(copy, bits);
  return *this;
}

GuardedScore::operator float() const { return std::bit_cast<float>(trusted()); }

// If copy 1 alone was edited, copies 0 and 2 still agree, so only copy 1 is rewritten and the
// result is true.
bool GuardedScore::repair() {
  const std::uint32_t bits = trusted();
  bool changed = false;
  for (int copy = 0; copy < 3; ++copy)
    if (decode(copy) != bits) {
      copies_[copy] = encode(copy, bits);
      changed = true;
    }
  return changed;
}
