#include "saves/frame.h"

#include <cmath>

#include "forms/text.h"

namespace saves {

namespace {

// A position line of 16 bits: the number it spells, rounded half to even.
bool readShort(const std::optional<std::string>& line, float& field) {
  if (!line) return false;
  const auto value = forms::toInt16(*line);
  if (!value) return false;
  field = *value;
  return true;
}

// The plane's line: far beyond 16 bits, since the plane waits off the field; rounded down.
bool readPlane(const std::optional<std::string>& line, float& field) {
  if (!line) return false;
  const auto value = forms::toDouble(*line);
  if (!value) return false;
  const double whole = std::floor(*value);
  if (std::fabs(whole) > FarthestPlane) return false;
  field = static_cast<float>(whole);
  return true;
}

bool readTruth(const std::optional<std::string>& line, bool& field) {
  if (!line) return false;
  const auto value = forms::toBool(*line);
  if (!value) return false;
  field = *value;
  return true;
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
    if (!readShort(left, cloud[0]) || !readShort(nextLine(), cloud[1])) return false;
  }
  if (!readShort(nextLine(), frame.heaterLeft) || !readShort(nextLine(), frame.manLeft) ||
      !readShort(nextLine(), frame.manTop) || !readTruth(nextLine(), frame.manVisible) ||
      !readPlane(nextLine(), frame.planeLeft) || !readTruth(nextLine(), frame.bombVisible) ||
      !readShort(nextLine(), frame.bombTop))
    return false;
  auto score = nextLine();
  if (!score) return false;
  frame.score = std::move(*score);
  return true;
}

}  // namespace saves
