#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/support.h"

// A game with Record.rec in its working folder, and the menu's record and playback items.
class RecordTest : public GameTest {
 protected:
  std::filesystem::path recordPath() const { return folder.path() / "Record.rec"; }

  // Record.rec as the player's disk holds it.
  std::string recordedBytes() const {
    std::ifstream in(recordPath(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Record.rec line by line; every line must end in CR LF.
  std::vector<std::string> recordedLines() const {
    const std::string text = recordedBytes();
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "a line without CR LF at byte " << at;
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  void writeRecording(const std::vector<std::string>& lines) const {
    std::ofstream out(recordPath(), std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
  }

  // The state that the four items show: "idle", "recording", "playing", or what they read.
  std::string menuState() {
    Form2& g = game();
    const std::string flags = std::string(g.BeginRec.Enabled ? "R" : "-") +
                              (g.EndRec.Enabled ? "E" : "-") + (g.BeginPlay.Enabled ? "P" : "-") +
                              (g.StopPlay.Enabled ? "S" : "-");
    if (flags == "R-P-") return "idle";
    if (flags == "-E--") return "recording";
    if (flags == "---S") return "playing";
    return flags;
  }
};
