#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Form2;

namespace saves {

// Save.sav: one value a line, in a fixed order, known by its place alone.
inline constexpr int SavedGameLines = 42;
inline constexpr const char* SaveFileName = "Save.sav";

// What a Save.sav holds, as the load puts it into the game window: whole numbers where the game
// rounds them, and the level and rising speeds as the texts of their lines.
struct SavedGame {
  struct Cloud {
    std::int16_t drift = 0;
    std::string rise;
    float left = 0, top = 0;
  };
  float score = 0;
  std::string level;
  std::array<Cloud, 8> clouds;
  float heaterLeft = 0, planeLeft = 0, bombTop = 0, manTop = 0, manLeft = 0;
  bool manVisible = false, bombVisible = false;
  float bandTop = 0;
};

// The lines of a Save.sav checked as a whole: the game they hold, or what is wrong with them in
// the player's words (nothing of the game is read from a file that fails anywhere).
struct ReadSave {
  std::optional<SavedGame> game;
  std::string problem;
};
ReadSave readSavedGame(const std::vector<std::string>& lines);

// The 42 lines that a save writes for the game window as it stands.
std::vector<std::string> savedGameLines(const Form2& game);

}  // namespace saves
