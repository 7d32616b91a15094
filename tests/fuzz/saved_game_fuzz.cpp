// Loads any bytes as Save.sav into a running game window. Every input either loads, and then
// what the game saves loads again to the same bytes, or is refused with one message and the game
// exactly as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/ports_support.h"
#include "play/form2.h"
#include "saves/saved_game.h"
#include "windows/program.h"

namespace {

// One program for the whole run: each input meets the game as the inputs before it left it.
struct World : TestWorld {
  Form2& game() { return program.form2(); }
  std::filesystem::path save() const { return folder.path() / "Save.sav"; }
  void run(void (Form2::*handler)()) {
    messages.shown.clear();
    scheduler.run([&] { (game().*handler)(); });
  }
};

// What a load may change, as the player and the next save see it.
struct Seen {
  std::vector<std::string> saved;
  std::string lineBuffer, scoreLabel, levelName;
  bool operator==(const Seen&) const = default;
};

Seen seen(const Form2& g) {
  return {saves::savedGameLines(g), g.lineBuffer, g.Label1.Caption, g.Label3.Caption};
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(world.save(), std::ios::binary) << input;

  const Seen before = seen(world.game());
  world.run(&Form2::LoadGame_Click);
  require(contents(world.save()) == input, "a load changed Save.sav");
  if (!world.messages.shown.empty()) {
    require(world.messages.shown.size() == 1, "a refused file gave more than one message");
    require(seen(world.game()) == before, "a refused file changed the game");
    return 0;
  }

  world.run(&Form2::SaveGame_Click);
  require(world.messages.shown.empty(), "a loaded game could not be saved");
  const std::string saved = contents(world.save());
  world.run(&Form2::LoadGame_Click);
  require(world.messages.shown.empty(), "a saved game did not load");
  world.run(&Form2::SaveGame_Click);
  require(contents(world.save()) == saved, "save, load, save gave other bytes");
  return 0;
}
