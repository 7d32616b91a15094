/*
 * Tests the game's saving and loading of a 42-line Save.sav through SaveGame_Click and
 * LoadGame_Click, with the game and its folder set up by GameTest. knownGame gives every saved
 * value a known setting, playOn moves them all so that a load visibly brings them back, and
 * saveFile, saveLines and writeSaveFile read and write the file's bytes directly. The tests cover
 * the order of the lines, the rounding on load, the level names and what a load leaves alone. They
 * also cover refused files that leave the game unchanged, failed saves that keep the old file and
 * leave no .new file, and saves through symbolic links that keep the links and the permissions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/full_disk.h"
#include "game/support.h"

namespace {

namespace fs = std::filesystem;

// Every line gets CR LF, the last one too, as the game writes them; an empty list gives an empty
// string, which the "empty" case of the bad-file test relies on.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

class SavedGameTest : public GameTest {
 protected:
  fs::path savePath() const { return folder.path() / "Save.sav"; }

  std::string saveFile() const {
    std::ifstream in(savePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Writes the bytes as given and replaces any old file, so that a test can hand the game a file
  // the game did not write.
  void writeSaveFile(const std::string& bytes) const {
    std::ofstream(savePath(), std::ios::binary) << bytes;
  }
  std::vector<std::string> saveLines() const {
    std::vector<std::string> lines;
    const std::string text = saveFile();
    // Splits at each CR LF; any bytes after the last CR LF are dropped rather than counted as a
    // line.
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    return lines;
  }

  // How many files that a save writes before it renames them lie about in the folder.
  static int newFilesIn(const fs::path& home) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home))
      count += entry.path().extension() == ".new";
    return count;
  }

  void save() { act([&] { game().SaveGame_Click(); }); }
  void load() { act([&] { game().LoadGame_Click(); }); }

  // A paused game at level 3 in which every saved value is told apart from the others; the score,
  // the heater and the man stand at fractions of a point and of a twip.
  Form2& knownGame() {
    Form2& g = game();
    act([&] { g.game_Click(); });
    g.score = 95.6F;
    g.level = 3;
    for (int i = 0; i < 8; ++i) {
      // Each sprite's drift, rise, Left and Top differ from those of the other sprites: drift runs
      // from -4 to 3, rise from -20 to 50, Left from 1000 to 1700 and Top from 2000 to 2070.
      g.driftSpeed[i] = static_cast<std::int16_t>(i - 4);
      g.riseSpeed[i] = 10 * i - 20;
      g.Command2[i].Left = static_cast<float>(1000 + 100 * i);
      g.Command2[i].Top = static_cast<float>(2000 + 10 * i);
    }
    g.Command1.Left = 100.5F;
    // 42525 here and 35000 for Image3 lie beyond the signed 16-bit range; the round-trip test
    // checks that both load back whole.
    g.Samolot.Left = 42525;
    g.Bomba.Top = 1080;
    g.Bomba.Visible = false;
    g.Chelovec.Top = 3240;
    g.Chelovec.Left = 3960.25F;
    g.Chelovec.Visible = true;
    g.Image3.Top = 35000;
    // The labels agree with the score and the level, so a refused load can be checked against
    // them.
    g.Label1.Caption = "95.6";
    g.Label3.Caption = "Уровень 3";
    return g;
  }

  // Moves every saved value somewhere else, as further play would.
  void playOn() {
    Form2& g = game();
    // Each value differs from its knownGame setting, so after a load any line that failed to come
    // back shows up; the labels are left as they were.
    g.score = 1;
    g.level = 2;
    for (int i = 0; i < 8; ++i) {
      g.driftSpeed[i] = 140;
      g.riseSpeed[i] = -1;
      g.Command2[i].Left = 7;
      g.Command2[i].Top = 6500;
    }
    g.Command1.Left = -1020;
    g.Samolot.Left = 3945;
    g.Bomba.Top = 5780;
    g.Bomba.Visible = true;
    g.Chelovec.Top = 0;
    g.Chelovec.Left = -480;
    g.Chelovec.Visible = false;
    g.Image3.Top = 7560;
  }
};

// Order of the lines: score, level, then for each of the eight Command2 sprites its drift speed,
// rise speed, Left and Top, then Command1.Left, Samolot.Left, Bomba.Top, Chelovec.Top,
// Chelovec.Left, Chelovec.Visible, Bomba.Visible and Image3.Top. Fractions are written as set, and
// truth values as True and False.
TEST_F(SavedGameTest, WritesFortyTwoLinesInDisplayForm) {
  knownGame();
  save();
  EXPECT_EQ(saveFile(), joined({"95.6", "3",
                                "-4", "-20", "1000", "2000",
                                "-3", "-10", "1100", "2010",
                                "-2", "0", "1200", "2020",
                                "-1", "10", "1300", "2030",
                                "0", "20", "1400", "2040",
                                "1", "30", "1500", "2050",
                                "2", "40", "1600", "2060",
                                "3", "50", "1700", "2070",
                                "100.5", "42525", "1080", "3240", "3960.25", "True", "False",
                                "35000"}));
  EXPECT_TRUE(messages.shown.empty());
  // The file written before the rename is gone once the save succeeds.
  EXPECT_FALSE(fs::exists(folder.path() / "Save.sav.new"));
}

TEST_F(SavedGameTest, SaveLoadSaveRoundsOnceThenGivesTheSameBytes) {
  Form2& g = knownGame();
  save();
  const auto first = saveLines();

  playOn();
  load();
  EXPECT_TRUE(messages.shown.empty());
  // Loaded values report isText, and they still compare equal to their numbers, as riseSpeed[7]
  // does with 50.
  EXPECT_TRUE(g.level.isText());
  EXPECT_TRUE(g.riseSpeed[7].isText());
  EXPECT_EQ(g.riseSpeed[7], 50);
  EXPECT_EQ(g.lineBuffer, "35000");  // the last line read through it
  EXPECT_EQ(g.Samolot.Left, 42525);   // the parked plane, beyond 16 bits
  EXPECT_EQ(g.Image3.Top, 35000);     // the gust band far below the field
  EXPECT_EQ(g.Command2[3].Top, 2030);
  EXPECT_TRUE(g.Chelovec.Visible);
  EXPECT_FALSE(g.Bomba.Visible);

  save();
  const auto second = saveLines();
  ASSERT_EQ(second.size(), 42U);
  for (std::size_t i = 0; i < 42; ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    // The second save differs from the first only on the three lines that held fractions: 95.6
    // loads as 96, 100.5 rounds half to even down to 100, and 3960.25 becomes 3960.
    if (i + 1 == 1) EXPECT_EQ(second[i], "96");           // the score
    else if (i + 1 == 35) EXPECT_EQ(second[i], "100");    // the heater, a half to even
    else if (i + 1 == 39) EXPECT_EQ(second[i], "3960");   // the man
    else EXPECT_EQ(second[i], first[i]);
  }

  // After one round trip every value is whole, so another playOn, load and save must give the same
  // bytes.
  const std::string bytes = saveFile();
  playOn();
  load();
  save();
  EXPECT_EQ(saveFile(), bytes);
}

TEST_F(SavedGameTest, TheScoreLoadsRoundedHalfToEvenAndTheLabelShowsIt) {
  struct Case {
    float saved;
    float loaded;
    const char* label;
  };
  // Half to even: 94.5 goes down to 94 and 95.5 up to 96; -0.4 shows as "0", not "-0"; 40000.25
  // shows that the loaded score is not held in 16 bits.
  const Case cases[] = {
      {95.6F, 96, "96"},   {94.5F, 94, "94"}, {95.5F, 96, "96"},
      {-0.4F, 0, "0"},     {-3.5F, -4, "-4"},
      {40000.25F, 40000, "40000"},  // a long sandbox game passes 16 bits
  };
  Form2& g = knownGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    g.score = c.saved;
    save();
    // Setting the score to 1 between the save and the load makes sure that the value checked came
    // from the file.
    g.score = 1;
    load();
    EXPECT_EQ(static_cast<float>(g.score), c.loaded);
    EXPECT_EQ(g.Label1.Caption, c.label);
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SavedGameTest, TheLevelLineNamesTheLevel) {
  struct Case {
    const char* line;
    const char* name;
  };
  const Case cases[] = {
      {"1", "Первый уровень"}, {"2", "Уровень 2"}, {"3", "Уровень 3"},
      {"4", "Уровень 4"},      {"5", "Уровень 5"}, {"5000", "Песочница"},
      {" 5000 ", "Песочница"},
      {"7", "Первая миссия"},  // any other number leaves the name
      {"2.5", "Первая миссия"},
  };
  Form2& g = knownGame();
  save();
  auto lines = saveLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The caption is reset before each load, so a case that names nothing can be told from one
    // that names the first mission.
    g.Label3.Caption = "Первая миссия";
    lines[1] = c.line;
    writeSaveFile(joined(lines));
    load();
    EXPECT_EQ(g.Label3.Caption, c.name);
    // display gives back the line as written, spaces included, so the level keeps the file's own
    // text.
    EXPECT_EQ(g.level.display(), c.line);
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SavedGameTest, ASandboxGameLoadedInTheFirstMissionStaysASandboxGame) {
  Form2& g = knownGame();
  g.level = Form2::sandboxLevel;
  g.Label3.Caption = "Песочница";
  save();

  g.level = 1;
  g.Label3.Caption = "Первая миссия";
  // The load sets both the level and its caption from the file, overriding the level-1 state set
  // just above.
  load();
  EXPECT_EQ(g.level, Form2::sandboxLevel);
  EXPECT_EQ(g.Label3.Caption, "Песочница");
}

TEST_F(SavedGameTest, ALoadSwitchesNoTimerAndLeavesTheLossMessage) {
  Form2& g = knownGame();
  save();
  // Lost, then the menu opened; the explosion, the credits and the storm still run.
  g.Label2.Caption = "Плохо!";
  g.Label2.Visible = true;
  g.tmrBoom.Enabled = true;
  g.Timer4.Enabled = true;
  g.Timer5.Enabled = true;
  auto timers = [&] {
    return std::vector<bool>{g.Timer1.Enabled, g.Timer2.Enabled, g.Timer4.Enabled,
                             g.Timer5.Enabled, g.tmrBoom.Enabled, g.tmrRec.Enabled,
                             g.tmrPlay.Enabled};
  };
  // A snapshot of seven timers; the load must change none of them, so a lost game stays stopped
  // after a load until play is resumed.
  const auto before = timers();

  load();
  EXPECT_EQ(timers(), before);
  EXPECT_EQ(g.Label2.Caption, "Плохо!");
  EXPECT_TRUE(g.Label2.Visible);

  act([&] { g.ResumePlay(); });  // a click on the window plays on from the loaded game
  EXPECT_TRUE(g.Timer1.Enabled);
}

TEST_F(SavedGameTest, SavingAndLoadingLeaveARecordingRunning) {
  Form2& g = knownGame();
  const fs::path record = folder.path() / "Record.rec";
  // A recording set up by hand as a running one looks: the file opened for appending with its
  // first line written and flushed, tmrRec on and the Zapis mark shown.
  ASSERT_TRUE(g.recordFile.open(record, forms::TextWriter::Mode::Append));
  g.recordFile.writeLine("Begin!");
  ASSERT_TRUE(g.recordFile.flush());
  g.tmrRec.Enabled = true;
  g.Zapis.Visible = true;

  save();
  load();
  EXPECT_TRUE(g.tmrRec.Enabled);
  EXPECT_TRUE(g.Zapis.Visible);
  EXPECT_TRUE(g.recordFile.good());

  // Writing after the save and the load shows that the same open stream still appends straight
  // after the first line, with each writeLine ending in CR LF.
  g.recordFile.writeLine("42525");
  ASSERT_TRUE(g.recordFile.close());
  std::ifstream in(record, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Begin!\r\n42525\r\n");
}

TEST_F(SavedGameTest, ABadFileIsRefusedWithAMessageAndTheGameStaysAsItWas) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> spoil;  // spoils the good lines
    const char* message;
  };
  // Each case spoils one thing in an otherwise good save; the messages count lines from 1, so
  // lines[k] is line k+1. 2147483647 fits in 32 bits yet is refused, because the value the game
  // would keep would not save again within range.
  const Case cases[] = {
      {"empty", [](auto& lines) { lines.clear(); },
       "Не удалось загрузить игру: файл Save.sav пуст."},
      {"41 lines", [](auto& lines) { lines.pop_back(); },
       "Не удалось загрузить игру: файл Save.sav обрывается, в нём нет строки 42."},
      {"a letter in a number line", [](auto& lines) { lines[4] = "10O0"; },
       "Не удалось загрузить игру: в строке 5 файла Save.sav должно стоять число."},
      {"40000 in a drift line", [](auto& lines) { lines[2] = "40000"; },
       "Не удалось загрузить игру: число в строке 3 файла Save.sav вне допустимых пределов."},
      {"the plane beyond 32 bits", [](auto& lines) { lines[35] = "3000000000"; },
       "Не удалось загрузить игру: число в строке 36 файла Save.sav вне допустимых пределов."},
      {"a plane so far that it would not save again",
       [](auto& lines) { lines[35] = "2147483647"; },  // a single keeps it as 2147484000
       "Не удалось загрузить игру: число в строке 36 файла Save.sav вне допустимых пределов."},
      {"a truth line that says maybe", [](auto& lines) { lines[39] = "maybe"; },
       "Не удалось загрузить игру: в строке 40 файла Save.sav должно стоять True или False."},
      {"a level that spells no number", [](auto& lines) { lines[1] = "abc"; },
       "Не удалось загрузить игру: в строке 2 файла Save.sav должно стоять число."},
      {"an empty rising speed", [](auto& lines) { lines[31] = ""; },
       "Не удалось загрузить игру: в строке 32 файла Save.sav должно стоять число."},
      {"a rising speed beyond 32 bits", [](auto& lines) { lines[3] = "1E+300"; },
       "Не удалось загрузить игру: число в строке 4 файла Save.sav вне допустимых пределов."},
      {"a falling speed just beyond 32 bits", [](auto& lines) { lines[31] = "-2147483648.6"; },
       "Не удалось загрузить игру: число в строке 32 файла Save.sav вне допустимых пределов."},
  };
  Form2& g = knownGame();
  // Setting lineBuffer to a mark before the save shows that a refused load leaves lineBuffer as it
  // found it.
  g.lineBuffer = "Begin!";
  save();
  const std::string before = saveFile();
  const auto good = saveLines();

  // Expects exactly one message titled Vaskolim with the given text, and lineBuffer and both
  // labels unchanged. Saving again must give the earlier bytes, which shows that every saved value
  // is unchanged. Clearing the messages readies the next case.
  auto refused = [&](const std::string& message) {
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, message);
    EXPECT_EQ(messages.shown[0].title, "Vaskolim");
    EXPECT_EQ(g.lineBuffer, "Begin!");
    EXPECT_EQ(g.Label1.Caption, "95.6");
    EXPECT_EQ(g.Label3.Caption, "Уровень 3");
    save();
    EXPECT_EQ(saveFile(), before);
    messages.shown.clear();
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = good;
    c.spoil(lines);
    writeSaveFile(joined(lines));
    load();
    refused(c.message);
  }
  {
    SCOPED_TRACE("missing");
    fs::remove(savePath());
    load();
    // A load of a missing file must not create one.
    EXPECT_FALSE(fs::exists(savePath()));
    refused("Не удалось загрузить игру: нет файла Save.sav.");
  }
  {
    SCOPED_TRACE("a folder in its place");
    fs::remove(savePath());
    fs::create_directory(savePath());
    load();
    // The folder is removed before refused saves again, since that save needs the name free.
    fs::remove(savePath());
    refused("Не удалось загрузить игру: файл Save.sav не читается.");
  }
}

TEST_F(SavedGameTest, ASaveThatCannotWriteSaysSoAndLeavesTheOldFile) {
  struct Case {
    const char* what;
    std::function<void(Form2&)> spoil, mend;
  };
  // written is the name a save gives its new file before renaming it over Save.sav.
  const fs::path written = folder.path() / "Save.sav.new";
  const fs::path home = folder.path();
  const fs::path games = home / "games";
  const fs::path aside = home / "aside";
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // full holds a FullDiskAt only between a case's spoil and mend; reset ends the full disk.
  std::optional<FullDiskAt> full;
  // The tests run as root, to whom a read-only folder or file is no obstacle; these stand for the
  // failures a player meets. A file the player closed to writing is refused by its permissions.
  const Case cases[] = {
      {"the new file cannot be created (a folder holds its name)",
       [&](Form2&) { fs::create_directory(written); }, [&](Form2&) { fs::remove(written); }},
      {"the disk is full", [&](Form2&) { full.emplace(100); }, [&](Form2&) { full.reset(); }},
      {"the working folder is gone",
       [&](Form2& g) { g.ports.folder = home / "gone"; }, [&](Form2& g) { g.ports.folder = home; }},
      {"the player closed Save.sav to writing",
       [&](Form2&) { fs::permissions(savePath(), readOnly); },
       [&](Form2&) {
         // The failed save must not have changed the file's permissions; write permission is then
         // added back so that the later cases and the final save can write.
         EXPECT_EQ(fs::status(savePath()).permissions(), readOnly);
         fs::permissions(savePath(), fs::perms::owner_write, fs::perm_options::add);
       }},
      {"the player closed the file that Save.sav links to",
       [&](Form2&) {
         fs::create_directory(games);
         fs::rename(savePath(), games / "mine.sav");
         fs::permissions(games / "mine.sav", readOnly);
         // The link text is relative and is resolved from Save.sav's own folder.
         fs::create_symlink("games/mine.sav", savePath());
       },
       [&](Form2&) {
         // After the failed save, Save.sav is still a link and its target is still read-only; the
         // file then goes back in place of the link.
         EXPECT_TRUE(fs::is_symlink(savePath()));
         EXPECT_EQ(fs::status(savePath()).permissions(), readOnly);
         fs::remove(savePath());
         fs::rename(games / "mine.sav", savePath());
         fs::permissions(savePath(), fs::perms::owner_write, fs::perm_options::add);
         fs::remove(games);
       }},
      {"Save.sav links to a folder",
       [&](Form2&) {
         // The old save is moved aside so that its name can become a link to an empty folder; the
         // mend checks that nothing was written into that folder.
         fs::rename(savePath(), aside);
         fs::create_directory(games);
         fs::create_symlink("games", savePath());
       },
       [&](Form2&) {
         EXPECT_TRUE(fs::is_symlink(savePath()));
         EXPECT_TRUE(fs::is_empty(games));
         fs::remove(savePath());
         fs::remove(games);
         fs::rename(aside, savePath());
       }},
  };
  Form2& g = knownGame();
  save();
  const std::string before = saveFile();
  g.score = 12;

  // Each case spoils, saves and mends before the checks, so every check runs on a restored folder.
  // Each failed save must show one message, keep Save.sav's bytes and leave no .new file anywhere
  // under home.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(g);
    save();
    c.mend(g);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text,
              "Не удалось сохранить игру: файл Save.sav не записан. Прежняя сохранённая игра "
              "осталась как была.");
    EXPECT_EQ(saveFile(), before);
    EXPECT_EQ(newFilesIn(home), 0) << "a new file left behind";
    messages.shown.clear();
  }
  save();  // and the next save goes through
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(saveLines().at(0), "12");
}

// Save.sav may be the player's own: a link to where the player keeps games, a file with the
// player's permissions. The new game goes where the old one was, and the rest stays as it was.
TEST_F(SavedGameTest, ASaveReplacesTheGameWhereSaveSavLeadsKeepingLinksAndPermissions) {
  struct Case {
    const char* what;
    std::function<fs::path()> lay;  // lays out the old save; gives where its game lies
  };
  const fs::path home = folder.path();
  const fs::path games = home / "games";
  // Writes a short old file with the given permissions, creating its parent folders first, and
  // returns its path.
  auto oldGame = [&](const fs::path& at, fs::perms perms) {
    fs::create_directories(at.parent_path());
    std::ofstream(at, std::ios::binary) << "old\r\n";
    fs::permissions(at, perms);
    return at;
  };
  using enum fs::perms;
  const Case cases[] = {
      {"a plain file of the player's permissions",
       [&] { return oldGame(savePath(), owner_read | owner_write | others_read); }},
      {"a link into another folder",
       [&] {
         fs::create_symlink("games/mine.sav", savePath());
         return oldGame(games / "mine.sav", owner_read | owner_write | group_read);
       }},
      {"a link by the whole path",
       [&] {
         fs::create_symlink(games / "mine.sav", savePath());
         return oldGame(games / "mine.sav", owner_read | owner_write);
       }},
      {"a link to a link, each counted from its own folder",
       [&] {
         fs::create_symlink("games/current.sav", savePath());
         oldGame(games / "mine.sav", owner_read | owner_write | group_write);
         // This inner link counts from games, the folder it lies in.
         fs::create_symlink("mine.sav", games / "current.sav");
         return games / "mine.sav";
       }},
      {"a link to a game not saved yet",
       [&] {
         fs::create_directory(games);
         fs::create_symlink("games/mine.sav", savePath());
         return games / "mine.sav";
       }},
  };
  knownGame();
  save();
  const std::string game = saveFile();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty layout; remove deletes Save.sav itself, a link and not its
    // target, and remove_all clears games.
    fs::remove(savePath());
    fs::remove_all(games);
    const fs::path target = c.lay();
    const bool link = fs::is_symlink(savePath());
    const fs::path linkText = link ? fs::read_symlink(savePath()) : fs::path();
    // The target's permissions before the save, or unknown when the case has no old game yet, in
    // which case the check of permissions afterwards is skipped.
    const auto perms = fs::exists(target) ? fs::status(target).permissions() : fs::perms::unknown;

    save();
    EXPECT_TRUE(messages.shown.empty());
    // The save must keep Save.sav a link exactly when it was one, with the same link text; it must
    // write the game into the target and keep the target's permissions.
    EXPECT_EQ(fs::is_symlink(savePath()), link);
    if (link) {
      EXPECT_EQ(fs::read_symlink(savePath()), linkText);
    }
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), game);
    if (perms != fs::perms::unknown) {
      EXPECT_EQ(fs::status(target).permissions(), perms);
    }
    EXPECT_EQ(newFilesIn(home), 0);
    messages.shown.clear();
  }
}

}  // namespace
