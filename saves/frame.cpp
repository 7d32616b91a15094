#include "saves/frame.h"

#include <cmath>

#include "forms/text.h"

namespace saves {

namespace {

// Sets a field from its line when the line reads as that field.
template <typename Field, typename Convert>
bool readInto(const std::optional<std::string>& line, Field& field, Convert convert) {
  if (!line) return false;
  const auto value = convert(*line);
  if (!value) return false;
  field = static_cast<Field>(*value);
  return true;
}

// A place: read as a saved game reads it, so that every frame the game records plays back. The
// heater goes far beyond 16 bits when steered past the window's edge, and a loaded game may put
// anything anywhere in the 32-bit range.
bool readPlace(const std::optional<std::string>& line, float& field) {
  return readInto(line, field, forms::toWholeSingle);
}

// The plane's place: far beyond 16 bits, since the plane waits off the field; rounded down.
std::optional<double> planePlace(std::string_view text) {
  const auto value = forms::toDouble(text);
  if (!value || std::fabs(std::floor(*value)) > FarthestPlane) return std::nullopt;
  return std::floor(*value);
}

}  // namespace

std::array<std::string, FrameLineCount> frameLines(const Frame& frame) {
  using forms::formatSingle;
  std::array<std::string, FrameLineCount> lines;
  for (int i = 0; i < 8; ++i) {
    lines[2 * i] = formatSingle(frame.clouds[i][0]);
    lines[2 * i + 1] = formatSingle(frame.clouds[i][1]);
  }
  lines[16] = formatSingle(frame.heaterLeft);
  lines[17] = formatSingle(frame.manLeft);
  lines[18] = formatSingle(frame.manTop);
  lines[19] = forms::truthWord(frame.manVisible);
  lines[20] = formatSingle(frame.planeLeft);
  lines[21] = forms::truthWord(frame.bombVisible);
  lines[22] = formatSingle(frame.bombTop);
  lines[23] = frame.score;
  return lines;
}

bool readFrame(const LineSource& nextLine, Frame& frame) {
  for (auto& cloud : frame.clouds) {
    const auto left = nextLine();
    if (left && *left == RecordTrailer) return false;
    if (!readPlace(left, cloud[0]) || !readPlace(nextLine(), cloud[1])) return false;
  }
  if (!readPlace(nextLine(), frame.heaterLeft) || !readPlace(nextLine(), frame.manLeft) ||
      !readPlace(nextLine(), frame.manTop) ||
      !readInto(nextLine(), frame.manVisible, forms::toBool) ||
      !readInto(nextLine(), frame.planeLeft, planePlace) ||
      !readInto(nextLine(), frame.bombVisible, forms::toBool) ||
      !readPlace(nextLine(), frame.bombTop))
    return false;
  auto score = nextLine();
  if (!score) return false;
  frame.score = std::move(*score);
  return true;
}

}  // namespace saves
