/*
 * Tests of the game window's menu commands. NewGameFrom runs New game from seven kinds of play,
 * each entered inside one act, and checks the reset it must make. CommandsTest checks three
 * things: that New game leaves everything else as it was, by comparing one text snapshot taken
 * before and after; that Pause shows its message and changes nothing; and that Exit during a
 * recording or a playback closes the open file and leaves it as it was written.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/support.h"
#include "play/pictures.h"

namespace {

const char* const PauseText = "Щёлкни ОК, а затем щёлкни в любом месте, чтобы запустить игру";

// The file is read in binary, so CR LF line ends reach the comparison as they are on disk.
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// --- New game from every kind of play ------------------------------------------------------

struct Situation {
  const char* name;
  std::function<void(Form2&)> enter;
  bool playsAfter;  // whether New game leaves the tick and the events timer running
};

// The fixture is GameTest with a Situation parameter. g is bound to the game window once, when the
// fixture is built.
class NewGameFrom : public GameTest, public ::testing::WithParamInterface<Situation> {
 protected:
  Form2& g = game();
};

// The set-up moves every cloud, gives each a rise of -37 and sets the score to 77, so each value
// checked after New game differs from the one it had before.
TEST_P(NewGameFrom, StartsAGameOfLevelsAtLevelOneWithFiftyPoints) {
  act([&] {
    for (int i = 0; i < 8; ++i) {
      g.Command2[i].Left = 100.0f * i;
      g.Command2[i].Top = 6000;
      g.riseSpeed[i] = -37;
    }
    g.score = 77;
    GetParam().enter(g);
  });
  // New game hides the loss label but keeps its caption, so the caption is read before New game
  // and compared after it.
  const std::string lossText = g.Label2.Caption;
  // A playback must outlive New game, so whether it runs is noted here and checked after the
  // command.
  const bool playingBack = g.tmrPlay.Enabled;

  act([&] { g.New_Click(); });

  EXPECT_FALSE(g.Label2.Visible);
  EXPECT_EQ(g.Label2.Caption, lossText);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g.Command2[i].Left, startLayout[i][0]) << "cloud " << i;
    EXPECT_EQ(g.Command2[i].Top, startLayout[i][1]) << "cloud " << i;
    // isWhole catches a rise or a level still held as text, as the LoadedGame situation leaves
    // them, even when the number compares equal.
    EXPECT_TRUE(g.riseSpeed[i].isWhole());
    EXPECT_EQ(g.riseSpeed[i], 20) << "cloud " << i;
  }
  EXPECT_EQ(g.Label3.Caption, "Уровень 1");
  EXPECT_TRUE(g.level.isWhole());
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(static_cast<float>(g.score), 50.0f);
  // In every situation except Playback, New game turns both the tick and the events timer on. This
  // includes a loss, where the tick was off.
  EXPECT_EQ(static_cast<bool>(g.Timer1.Enabled), GetParam().playsAfter);
  EXPECT_EQ(static_cast<bool>(g.Timer2.Enabled), GetParam().playsAfter);
  EXPECT_EQ(static_cast<bool>(g.tmrPlay.Enabled), playingBack);
}

// Each Situation name becomes the test's name suffix, so names stay plain letters with no spaces.
INSTANTIATE_TEST_SUITE_P(
    Play, NewGameFrom,
    ::testing::Values(
        Situation{"Running", [](Form2&) {}, true},
        Situation{"OpenMenu", [](Form2& g) { g.game_Click(); }, true},
        Situation{"Loss",
                  [](Form2& g) {
                    // A loss: a negative score, the loss label shown and the tick stopped, while
                    // the events timer still runs.
                    g.score = -3;
                    g.Label2.Caption = "Плохо!";
                    g.Label2.Visible = true;
                    g.Timer1.Enabled = false;
                  },
                  true},
        Situation{"LevelFive",
                  [](Form2& g) {
                    g.level = 5;
                    g.Label3.Caption = "Конец";
                    // The fifth level has the credits roll running. New game must leave Timer4 as
                    // it is; the untouched snapshot covers that.
                    g.Timer4.Enabled = true;
                  },
                  true},
        Situation{"LoadedGame",
                  [](Form2& g) {
                    // Level and rises are given as text values, not numbers, so a reset that only
                    // compared equal would fail the isWhole checks.
                    g.level = forms::Variant::text("3");
                    g.Label3.Caption = "Уровень 3";
                    for (auto& rise : g.riseSpeed) rise = forms::Variant::text("-12");
                  },
                  true},
        Situation{"Sandbox",
                  [](Form2& g) {
                    g.Label3.Caption = "Песочница";
                    g.level = Form2::sandboxLevel;
                  },
                  true},
        Situation{"Playback",
                  [](Form2& g) {
                    // A playback runs with the tick and the events timer off. New game must not
                    // switch them on, so playsAfter is false here.
                    g.Timer1.Enabled = false;
                    g.Timer2.Enabled = false;
                    g.tmrPlay.Enabled = true;
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

class CommandsTest : public GameTest {
 protected:
  Form2& g = game();
};

// Everything of the running game that New game must not touch, in one text.
std::string untouched(const Form2& g) {
  std::ostringstream out;
  auto sprite = [&](const char* name, const forms::Control& c) {
    out << name << " " << c.Left << "," << c.Top << (c.Visible ? " shown\n" : " hidden\n");
  };
  sprite("heater", g.Command1);
  sprite("plane", g.Samolot);
  sprite("bomb", g.Bomba);
  sprite("man", g.Chelovec);
  sprite("band", g.Image3);
  for (const auto& frame : g.Image2) sprite("blast", frame);
  sprite("credits", g.tit);
  sprite("mark", g.Zapis);
  for (auto drift : g.driftSpeed) out << "drift " << drift << "\n";
  out << "score label " << g.Label1.Caption << "\ntime label " << g.Label4.Caption
      << "\ncredits line " << g.tit.Caption << "\nbackground " << g.Picture
      << "\ncredits roll " << g.Timer4.Enabled << " step " << g.creditStep << "\nstorm "
      << g.Timer5.Enabled << "\nexplosion " << g.tmrBoom.Enabled << " frame " << g.blastFrame
      << "\nrecording " << g.tmrRec.Enabled << "\nplayback " << g.tmrPlay.Enabled << "\n";
  for (const auto* item : g.menu) out << item->Name << (item->Enabled ? " on\n" : " off\n");
  out << "cloudLast " << g.cloudLast << "\nlineBuffer " << g.lineBuffer << "\nstartTime "
      << g.startTime << "\n";
  return out.str();
}

TEST_F(CommandsTest, NewGameLeavesTheRestOfTheRunningGameAlone) {
  act([&] {
    // Every value is set away from what the load gives, so any reset New game made would show as a
    // changed line.
    g.driftSpeed = {-30, -2, 0, 5, 17, 30, 140, 1};
    g.Command1.Left = -1020;
    g.Samolot.Left = 3945;
    g.Bomba.Visible = true;  // falling towards the heater
    g.Bomba.Left = 4545;
    g.Bomba.Top = 3080;
    g.Chelovec.Visible = true;
    g.Chelovec.Left = 700;
    g.Chelovec.Top = 5000;
    // A Top with a half checks that New game does not round the band's place either.
    g.Image3.Top = 12345.5f;
    g.Image2[1].Visible = true;
    g.blastFrame = 2;
    g.tmrBoom.Enabled = true;
    g.Label1.Caption = "123";
    g.Label4.Caption = "0:00:10";
    g.Picture = pictures::Sunset;
    g.Timer4.Enabled = true;
    g.tit.Visible = true;
    g.tit.Caption = "Художник";
    g.creditStep = 7;
    g.Timer5.Enabled = true;
    g.tmrRec.Enabled = true;
    g.Zapis.Visible = true;
    g.BeginRec.Enabled = false;
    g.EndRec.Enabled = true;
    g.lineBuffer = "42";
  });
  const std::string before = untouched(g);
  act([&] { g.New_Click(); });
  EXPECT_EQ(untouched(g), before);
}

// choose opens the menu first, which pauses play; after OK nothing restarts it until a click on
// the window.
TEST_F(CommandsTest, ThePauseMessageTellsHowToGoOnAndChangesNothing) {
  // Chosen from the menu: play was paused by its opening and stays so after OK.
  choose(g.Pause);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, PauseText);
  EXPECT_EQ(messages.shown[0].title, "Vaskolim");
  advance(10000);
  EXPECT_FALSE(g.Timer1.Enabled);
  EXPECT_FALSE(g.Timer2.Enabled);
  // 7560 is the band's design place. An events firing during the 10 s would have moved it.
  EXPECT_EQ(g.Image3.Top, 7560);  // no events firing either
  act([&] { g.Click(); });
  EXPECT_TRUE(g.Timer1.Enabled);
  EXPECT_TRUE(g.Timer2.Enabled);

  // By its key: play is paused before the message shows.
  bool tickWhileOpen = true, eventsWhileOpen = true;
  // whileOpen runs while the message is on screen, so it samples the two timers at that moment
  // rather than after OK.
  messages.whileOpen = [&](const std::string&) {
    tickWhileOpen = g.Timer1.Enabled;
    eventsWhileOpen = g.Timer2.Enabled;
  };
  // pressShortcut returns true because F3 belongs to a menu item.
  act([&] { EXPECT_TRUE(g.pressShortcut("F3")); });
  EXPECT_EQ(messages.texts().back(), PauseText);
  EXPECT_FALSE(tickWhileOpen);
  EXPECT_FALSE(eventsWhileOpen);
  EXPECT_FALSE(g.Timer1.Enabled);
}

// Three lines are written to the recording, and the recording and storm timers are on, before Exit
// is chosen.
TEST_F(CommandsTest, ExitDuringARecordingLeavesTheFileWithWhatWasWritten) {
  const auto record = folder.path() / "Record.rec";
  act([&] {
    ASSERT_TRUE(g.recordFile.open(record, forms::TextWriter::Mode::Output));
    g.recordFile.writeLine("Begin!");
    g.recordFile.writeLine("1320");
    g.recordFile.writeLine("2800");
    g.tmrRec.Enabled = true;
    g.Timer5.Enabled = true;
  });
  const auto drifts = g.driftSpeed;

  act([&] { g.Exit_Click(); });

  EXPECT_EQ(ending.ends, 1);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(g.recordFile.isOpen());
  // The closed file holds exactly the written lines, each ended by CR LF, with nothing added at
  // exit.
  EXPECT_EQ(contents(record), "Begin!\r\n1320\r\n2800\r\n");
  // Exit writes no saved game.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Save.sav"));

  // No handler of any window runs again: no frame, no storm, no events, no click.
  advance(10000);
  EXPECT_EQ(contents(record), "Begin!\r\n1320\r\n2800\r\n");
  EXPECT_EQ(g.driftSpeed, drifts);
  EXPECT_EQ(g.Image3.Top, 7560);
  // After the end, scheduler.run reports false and the click handler does not run, so ending.ends
  // stays 1.
  EXPECT_FALSE(scheduler.run([&] { g.Click(); }));
  EXPECT_EQ(ending.ends, 1);
}

TEST_F(CommandsTest, ExitDuringAPlaybackClosesItsFile) {
  const auto record = folder.path() / "Record.rec";
  { std::ofstream(record, std::ios::binary) << "Begin!\r\n1320\r\n"; }
  act([&] {
    ASSERT_TRUE(g.playFile.open(record));
    g.Timer1.Enabled = false;
    g.Timer2.Enabled = false;
    g.tmrPlay.Enabled = true;
  });
  // F12 is the shortcut of the last menu item, Мгновенный выход, as the design test lists.
  act([&] { EXPECT_TRUE(g.pressShortcut("F12")); });
  EXPECT_EQ(ending.ends, 1);
  EXPECT_FALSE(g.playFile.isOpen());
  EXPECT_EQ(contents(record), "Begin!\r\n1320\r\n");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
