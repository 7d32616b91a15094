#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Record.rec: the line "Begin!", then one frame of 24 lines for every 60 ms of play, then, once
// the player ends the recording, the line "END!!!". This header is the file's format alone, with
// no window behind it, so that the fuzzer and the benchmarks can drive it on their own.
namespace saves {

inline constexpr std::string_view RecordFileName = "Record.rec";
inline constexpr std::string_view RecordHeader = "Begin!";
inline constexpr std::string_view RecordTrailer = "END!!!";
inline constexpr int FrameLineCount = 24;

// The farthest a played-back plane may stand: seven digits, the most that a frame's number form
// writes exactly, so that a place a playback puts there is recorded again unchanged. The plane
// waits at about 42525 between its passes.
inline constexpr float FarthestPlane = 9'999'999;

// One frame: the places of the sprites that move in play, the man's and the bomb's visibility,
// and the score as the text of its line.
struct Frame {
  std::array<std::array<float, 2>, 8> clouds{};  // Left, Top of each cloud
  float heaterLeft = 0;
  float manLeft = 0;
  float manTop = 0;
  bool manVisible = false;
  float planeLeft = 0;
  bool bombVisible = false;
  float bombTop = 0;
  std::string score;

  friend bool operator==(const Frame&, const Frame&) = default;
};

// The 24 lines of a frame as a recording writes them: numbers as plain decimal with a period,
// truth values as "True" or "False", the score text as it stands.
std::array<std::string, FrameLineCount> frameLines(const Frame& frame);

// The next line of a recording without its line end; nothing at the end of the file.
using LineSource = std::function<std::optional<std::string>()>;

// Reads one frame into `frame`, setting each field as soon as its line reads as that field, so a
// frame cut short keeps the fields before the cut. Positions come back as whole twips: a place
// reads as in a saved game (32-bit, a half to even), the plane's line rounds down. True when the
// whole frame was read; false at "END!!!" in place of a cloud's Left, at the end of the file, or
// at a line that does not read as its field (a score line reads as whatever it holds).
bool readFrame(const LineSource& nextLine, Frame& frame);

}  // namespace saves
