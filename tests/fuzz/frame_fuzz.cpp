// Feeds any bytes to the reader of recorded frames, as a playback would read them from
// Record.rec, and checks what it lets through onto the field.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "saves/frame.h"

namespace {

// A place: a whole number of twips whose seven significant digits, as a frame writes it, still
// make a 32-bit number.
bool isPlace(float place) {
  return place == std::floor(place) && std::fabs(static_cast<double>(place)) < 2147483500.0;
}

bool isSane(const saves::Frame& frame) {
  for (const auto& cloud : frame.clouds)
    if (!isPlace(cloud[0]) || !isPlace(cloud[1])) return false;
  return isPlace(frame.heaterLeft) && isPlace(frame.manLeft) && isPlace(frame.manTop) &&
         isPlace(frame.bombTop) &&
         frame.planeLeft == std::floor(frame.planeLeft) &&
         std::fabs(frame.planeLeft) <= saves::FarthestPlane;
}

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Lines as the file reader hands them over: split at LF, a CR before it dropped.
  std::size_t at = 0;
  const saves::LineSource fromFile = [&]() -> std::optional<std::string> {
    if (at >= text.size()) return std::nullopt;
    const auto end = std::min(text.find('\n', at), text.size());
    std::string line(text.substr(at, end - at));
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  };

  saves::Frame frame;
  bool whole = true;
  while (whole) {
    whole = saves::readFrame(fromFile, frame);
    check(isSane(frame));
    if (!whole) break;
    // A frame that played is recorded again to lines that play back whole, to a frame that
    // records those very lines: a place beyond a single's seven digits rounds once, then holds.
    const auto lines = saves::frameLines(frame);
    std::size_t next = 0;
    saves::Frame again;
    check(saves::readFrame(
        [&]() -> std::optional<std::string> {
          if (next < lines.size()) return lines[next++];
          return std::nullopt;
        },
        again));
    check(next == lines.size() && saves::frameLines(again) == lines);
  }
  return 0;
}
