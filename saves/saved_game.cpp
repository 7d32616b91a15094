#include "saves/saved_game.h"

#include <filesystem>
#include <system_error>

#include "forms/text.h"
#include "forms/text_file.h"
#include "play/form2.h"

namespace saves {

namespace {

const std::string CannotLoad = "Не удалось загрузить игру: ";

// Hands out the lines of a Save.sav in file order, each converted as the game reads it back, and
// keeps the first thing that is wrong, by its line number.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

  // A cloud's sideways speed: a 16-bit whole number.
  std::int16_t drift() {
    const std::string& line = next();
    if (const auto value = forms::toInt16(line)) return *value;
    fail(line);
    return 0;
  }

  // The score or a position, so that whatever loads also saves and loads again.
  float whole() {
    const std::string& line = next();
    if (const auto value = forms::toWholeSingle(line)) return *value;
    fail(line);
    return 0;
  }

  // The level: the line's own text, which must spell a number.
  std::string numberText() {
    const std::string& line = next();
    if (!forms::parseNumber(line)) fail(line);
    return line;
  }

  // A rising speed: the line's own text, a number within the 32-bit range. The tick moves the
  // cloud and scores its strike by it, and a speed beyond that range could throw the cloud out of
  // a single's reach and the score to infinity.
  std::string speedText() {
    const std::string& line = next();
    if (!forms::toInt32(line)) fail(line);
    return line;
  }

  bool truth() {
    const std::string& line = next();
    if (const auto value = forms::toBool(line)) return *value;
    if (problem.empty())
      problem = CannotLoad + "в строке " + std::to_string(at_) + " файла " + SaveFileName +
                " должно стоять " + std::string(forms::TrueWord) + " или " +
                std::string(forms::FalseWord) + ".";
    return false;
  }

  std::string problem;

 private:
  const std::string& next() { return lines_[at_++]; }

  // The line just read does not hold the number it should.
  void fail(const std::string& line) {
    if (!problem.empty()) return;
    const std::string where = std::to_string(at_);
    if (forms::parseNumber(line))
      problem = CannotLoad + "число в строке " + where + " файла " + SaveFileName +
                " вне допустимых пределов.";
    else
      problem = CannotLoad + "в строке " + where + " файла " + SaveFileName +
                " должно стоять число.";
  }

  const std::vector<std::string>& lines_;
  std::size_t at_ = 0;
};

}  // namespace

ReadSave readSavedGame(const std::vector<std::string>& lines) {
  if (lines.empty()) return {std::nullopt, CannotLoad + "файл " + SaveFileName + " пуст."};
  if (lines.size() < SavedGameLines)
    return {std::nullopt, CannotLoad + "файл " + SaveFileName + " обрывается, в нём нет строки " +
                              std::to_string(lines.size() + 1) + "."};
  LineReader read(lines);
  SavedGame game;
  game.score = read.whole();
  game.level = read.numberText();
  for (auto& cloud : game.clouds) {
    cloud.drift = read.drift();
    cloud.rise = read.speedText();
    cloud.left = read.whole();
    cloud.top = read.whole();
  }
  game.heaterLeft = read.whole();
  game.planeLeft = read.whole();
  game.bombTop = read.whole();
  game.manTop = read.whole();
  game.manLeft = read.whole();
  game.manVisible = read.truth();
  game.bombVisible = read.truth();
  game.bandTop = read.whole();
  if (!read.problem.empty()) return {std::nullopt, read.problem};
  return {game, ""};
}

// Every value in its display form: a single as plain decimal text with at most seven significant
// digits (formatSingle), a drift as its digits, the level and a rising speed as the variant shows
// them (a text from a load goes back unchanged), a truth value as True or False. A period is the
// decimal point in every locale.
std::vector<std::string> savedGameLines(const Form2& g) {
  auto single = [](float value) { return forms::formatSingle(value); };
  std::vector<std::string> lines;
  lines.push_back(single(g.score));
  lines.push_back(g.level.display());
  for (std::size_t i = 0; i < g.Command2.size(); ++i) {
    lines.push_back(std::to_string(g.driftSpeed[i]));
    lines.push_back(g.riseSpeed[i].display());
    lines.push_back(single(g.Command2[i].Left));
    lines.push_back(single(g.Command2[i].Top));
  }
  lines.push_back(single(g.Command1.Left));
  lines.push_back(single(g.Samolot.Left));
  lines.push_back(single(g.Bomba.Top));
  lines.push_back(single(g.Chelovec.Top));
  lines.push_back(single(g.Chelovec.Left));
  lines.push_back(std::string(forms::truthWord(g.Chelovec.Visible)));
  lines.push_back(std::string(forms::truthWord(g.Bomba.Visible)));
  lines.push_back(single(g.Image3.Top));
  return lines;
}

}  // namespace saves

// The new game replaces the old one only once it is whole and on the disk, so a save that fails
// leaves the last saved game as it was.
void Form2::SaveGame_Click() {
  if (!forms::replaceTextFile(ports.folder / saves::SaveFileName, saves::savedGameLines(*this)))
    message(std::string("Не удалось сохранить игру: файл ") + saves::SaveFileName +
            " не записан. Прежняя сохранённая игра осталась как была.");
}

// The whole file is checked before anything of the game changes: a file that fails anywhere
// leaves the game as it was.
void Form2::LoadGame_Click() {
  const auto path = ports.folder / saves::SaveFileName;
  std::vector<std::string> lines;
  forms::TextReader file;
  if (!file.open(path)) {
    std::error_code error;
    message(saves::CannotLoad + (std::filesystem::exists(path, error)
                                     ? std::string("файл ") + saves::SaveFileName + " не читается."
                                     : std::string("нет файла ") + saves::SaveFileName + "."));
    return;
  }
  while (lines.size() < saves::SavedGameLines) {
    auto line = file.readLine();
    if (!line) break;
    lines.push_back(std::move(*line));
  }
  file.close();

  const auto read = saves::readSavedGame(lines);
  if (!read.game) {
    message(read.problem);
    return;
  }
  const saves::SavedGame& saved = *read.game;
  score = saved.score;
  level = forms::Variant::text(saved.level);
  for (std::size_t i = 0; i < Command2.size(); ++i) {
    driftSpeed[i] = saved.clouds[i].drift;
    riseSpeed[i] = forms::Variant::text(saved.clouds[i].rise);
    Command2[i].Left = saved.clouds[i].left;
    Command2[i].Top = saved.clouds[i].top;
  }
  Command1.Left = saved.heaterLeft;
  Samolot.Left = saved.planeLeft;
  Bomba.Top = saved.bombTop;
  Chelovec.Top = saved.manTop;
  Chelovec.Left = saved.manLeft;
  Chelovec.Visible = saved.manVisible;
  Bomba.Visible = saved.bombVisible;
  Image3.Top = saved.bandTop;
  lineBuffer = lines.back();  // every line but the level and the rising speeds passes through it

  Label1.Caption = forms::formatSingle(score);
  const double number = level.number();
  if (number == sandboxLevel)
    Label3.Caption = "Песочница";
  else if (number == 1)
    Label3.Caption = "Первый уровень";
  else if (number == 2 || number == 3 || number == 4 || number == 5)
    Label3.Caption = "Уровень " + std::to_string(static_cast<int>(number));
}
