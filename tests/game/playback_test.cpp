#include <optional>

#include "forms/text.h"
#include "game/recording_support.h"

namespace {

const std::string EndOfRecording = "Конец записи!";
const std::string NoRecording = "Записи нет: файл Record.rec не найден или пуст.";

// One frame as a recording holds it: clouds' Left and Top, heater, man's Left, Top and Visible,
// plane, bomb's Visible and Top, score.
const std::vector<std::string> AFrame = {
    "100",  "200",  "300",  "400",  "500",  "600",   "700",  "800",
    "900",  "1000", "1100", "1200", "1300", "1400",  "1500", "1600",
    "2000", "2100", "2200", "True", "42525", "True", "2300", "95.5"};

// A frame with its line `number` (counted from 1) replaced.
std::vector<std::string> frameWith(int number, const std::string& text) {
  auto frame = AFrame;
  frame[number - 1] = text;
  return frame;
}

std::vector<std::string> recording(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines{"Begin!"};
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

class PlaybackTest : public RecordTest {
 protected:
  // Every place and flag that a frame sets, in the frame's order.
  std::vector<double> places() {
    Form2& g = game();
    std::vector<double> p;
    for (const auto& cloud : g.Command2) p.insert(p.end(), {cloud.Left, cloud.Top});
    p.insert(p.end(), {g.Command1.Left, g.Chelovec.Left, g.Chelovec.Top,
                       g.Chelovec.Visible ? 1.0 : 0.0, g.Samolot.Left, g.Bomba.Visible ? 1.0 : 0.0,
                       g.Bomba.Top});
    return p;
  }

  // The playback is over, with this one message, and play runs again.
  void expectEndedWith(const std::string& message) {
    EXPECT_EQ(messages.texts(), std::vector<std::string>{message});
    EXPECT_EQ(menuState(), "idle");
    EXPECT_FALSE(game().tmrPlay.Enabled);
    EXPECT_TRUE(game().Timer1.Enabled);
    EXPECT_TRUE(game().Timer2.Enabled);
    EXPECT_FALSE(game().playFile.isOpen());
  }
};

TEST_F(PlaybackTest, APlaybackReproducesTheRecordedPlacesFrameByFrame) {
  Form2& g = game();
  choose(g.BeginRec);
  act([&] { g.game_Click(); });  // paused: the field moves by this test's hand alone
  std::vector<std::vector<double>> recorded;
  for (int n = 0; n < 12; ++n) {
    for (int i = 0; i < 8; ++i) {
      g.Command2[i].Left = 500.0f * i + 37.0f * n;
      g.Command2[i].Top = 6000.0f - 450.0f * n + i;
    }
    g.Command1.Left = -1020.0f + 700.0f * n;
    g.Chelovec.Left = 100.0f * n;
    g.Chelovec.Top = 50.0f * n;
    g.Chelovec.Visible = n % 3 == 0;
    g.Samolot.Left = 42525.0f - 1000.0f * n;
    g.Bomba.Visible = n % 2 == 1;
    g.Bomba.Top = 1080.0f + 70.0f * n;
    g.score = 90.5f + static_cast<float>(n);
    recorded.push_back(places());
    advance(60);
  }
  choose(g.EndRec);

  // Play goes on elsewhere before the recording is played back.
  g.putCloudsAt(startLayout);
  g.Samolot.Left = -480;
  g.score = 77;
  g.level = 3;
  g.riseSpeed[4] = 20;
  g.driftSpeed[2] = -7;
  choose(g.BeginPlay);
  for (int n = 0; n < 12; ++n) {
    advance(60);
    EXPECT_EQ(places(), recorded[n]) << "frame " << n;
    EXPECT_EQ(g.Label1.Caption, std::to_string(90 + n) + ".5") << "frame " << n;
  }
  EXPECT_TRUE(messages.shown.empty());
  advance(60);  // the trailer
  expectEndedWith(EndOfRecording);
  // Play goes on from the last frame with its own state: the next tick shows the live score.
  EXPECT_EQ(places(), recorded.back());
  EXPECT_EQ(static_cast<float>(g.score), 77.0f);
  EXPECT_EQ(g.level, 3);
  EXPECT_EQ(g.riseSpeed[4], 20);
  EXPECT_EQ(g.driftSpeed[2], -7);
  EXPECT_EQ(g.Label1.Caption, "101.5");
  advance(60);
  const auto shown = forms::parseNumber(g.Label1.Caption);
  ASSERT_TRUE(shown.has_value()) << g.Label1.Caption;
  EXPECT_NEAR(*shown, 77, 2) << "the live score, not the recorded one";
}

TEST_F(PlaybackTest, ARecordingSteeredBeyondTheWindowPlaysBackToItsEnd) {
  Form2& g = game();
  choose(g.BeginRec);
  act([&] { g.game_Click(); });  // paused: only the mouse and this test move the field
  std::vector<std::vector<double>> recorded;
  // The mouse dragged far beyond the window's edge, and back; the man and a cloud stand where a
  // loaded game may put them.
  for (float x : {30000.0f, 34965.0f, 70000.0f, -1.5e9f, 2e9f, 33787.0f, 2000.0f}) {
    act([&] { g.Form_MouseMove(1, 0, x, 100); });
    g.Chelovec.Left = -x;
    g.Chelovec.Top = x;
    g.Command2[6].Top = -x;
    recorded.push_back(places());
    advance(60);
  }
  choose(g.EndRec);
  EXPECT_EQ(recorded[1][16], 33945);  // the heater's Left, beyond 16 bits

  choose(g.BeginPlay);
  for (std::size_t n = 0; n < recorded.size(); ++n) {
    advance(60);
    EXPECT_EQ(places(), recorded[n]) << "frame " << n;
  }
  EXPECT_TRUE(messages.shown.empty());
  advance(60);  // the trailer
  expectEndedWith(EndOfRecording);
}

TEST_F(PlaybackTest, EachLineOfAFrameGoesToItsField) {
  writeRecording(recording({AFrame}));
  choose(game().BeginPlay);
  EXPECT_TRUE(game().tmrPlay.Enabled);
  for (auto* timer : {&game().Timer1, &game().Timer2, &game().Timer4, &game().Timer5})
    EXPECT_FALSE(timer->Enabled);
  advance(60);
  EXPECT_EQ(places(), (std::vector<double>{100,  200,  300,  400,  500,  600,  700,  800,
                                           900,  1000, 1100, 1200, 1300, 1400, 1500, 1600,
                                           2000, 2100, 2200, 1,    42525, 1,   2300}));
  EXPECT_EQ(game().Label1.Caption, "95.5");  // the line's text, not the live score
  EXPECT_EQ(static_cast<float>(game().score), 90.0f);
  EXPECT_EQ(game().lineBuffer, "95.5");
  EXPECT_TRUE(game().tmrPlay.Enabled);
  EXPECT_TRUE(messages.shown.empty());
}

struct Conversion {
  int line;
  const char* text;
  float (*field)(Form2&);
  float expected;
};

float cloudLeft(Form2& g) { return g.Command2[0].Left; }
float cloudTop(Form2& g) { return g.Command2[0].Top; }
float heaterLeft(Form2& g) { return g.Command1.Left; }
float manLeft(Form2& g) { return g.Chelovec.Left; }
float planeLeft(Form2& g) { return g.Samolot.Left; }
float bombTop(Form2& g) { return g.Bomba.Top; }

void PrintTo(const Conversion& row, std::ostream* out) {
  *out << "line " << row.line << " \"" << row.text << '"';
}

class PlaybackConversion : public PlaybackTest,
                           public ::testing::WithParamInterface<Conversion> {};

TEST_P(PlaybackConversion, PutsTheLineWhereItBelongsAsAWholeNumber) {
  const Conversion& row = GetParam();
  writeRecording(recording({frameWith(row.line, row.text)}));
  choose(game().BeginPlay);
  advance(60);
  EXPECT_EQ(row.field(game()), row.expected);
  EXPECT_TRUE(game().tmrPlay.Enabled);
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlaybackConversion,
    ::testing::Values(
        // Places round to the nearest whole twip, a half to the even neighbour.
        Conversion{18, "1234.5", manLeft, 1234}, Conversion{18, "1235.5", manLeft, 1236},
        Conversion{18, "-2.5", manLeft, -2}, Conversion{2, "2800.5001", cloudTop, 2801},
        Conversion{17, "-1020", heaterLeft, -1020}, Conversion{1, "-32768", cloudLeft, -32768},
        Conversion{23, "32767", bombTop, 32767},
        // A wide screen steers the heater beyond 16 bits; a loaded game may hold any place that
        // a saved game does.
        Conversion{17, "33945", heaterLeft, 33945}, Conversion{18, "-40000.5", manLeft, -40000},
        Conversion{2, "2147483000", cloudTop, 2147483000.0f},
        // The plane waits far beyond 16 bits; its line rounds down.
        Conversion{21, "42525", planeLeft, 42525}, Conversion{21, "42525.9", planeLeft, 42525},
        Conversion{21, "-480.5", planeLeft, -481}));

TEST_F(PlaybackTest, TheTrailerEndsThePlaybackAnywhereButAtTheScoreLine) {
  for (int line = 1; line <= 24; ++line) {
    SCOPED_TRACE("END!!! at line " + std::to_string(line));
    messages.shown.clear();
    writeRecording(recording({frameWith(line, "END!!!"), AFrame}));
    choose(game().BeginPlay);
    advance(60);
    if (line < 24) {
      expectEndedWith(EndOfRecording);
      continue;
    }
    EXPECT_EQ(game().Label1.Caption, "END!!!");
    EXPECT_TRUE(game().tmrPlay.Enabled);
    advance(60);
    EXPECT_EQ(game().Label1.Caption, "95.5");
    advance(60);
    expectEndedWith(EndOfRecording);
  }
}

struct BadFile {
  const char* name;
  std::optional<std::vector<std::string>> lines;  // none: no Record.rec at all
  std::string message;
  int wholeFrames;  // frames played whole before the end
  float firstCloudLeft, secondCloudLeft;  // where the playback leaves them
};

void PrintTo(const BadFile& row, std::ostream* out) { *out << row.name; }

class PlaybackOfABadFile : public PlaybackTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PlaybackOfABadFile, EndsWithAMessageAndTheProgramGoesOn) {
  const BadFile& row = GetParam();
  if (row.lines) writeRecording(*row.lines);
  choose(game().BeginPlay);
  advance(60 * (row.wholeFrames + 1));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{row.message});
  EXPECT_EQ(menuState(), "idle");
  EXPECT_FALSE(game().tmrPlay.Enabled);
  EXPECT_FALSE(game().playFile.isOpen());
  EXPECT_EQ(game().Command2[0].Left, row.firstCloudLeft);
  EXPECT_EQ(game().Command2[1].Left, row.secondCloudLeft);
  // Without a recording nothing was started, and play stays paused as the menu left it.
  EXPECT_EQ(game().Timer1.Enabled, row.message == EndOfRecording);
  act([&] { game().ResumePlay(); });
  EXPECT_TRUE(game().Timer1.Enabled);
  advance(3000);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(ending.ends, 0);
}

std::vector<std::string> firstLines(const std::vector<std::string>& frame, int count) {
  return {frame.begin(), frame.begin() + count};
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlaybackOfABadFile,
    ::testing::Values(
        BadFile{"Missing", std::nullopt, NoRecording, 0, 1320, 3320},
        BadFile{"Empty", std::vector<std::string>{}, NoRecording, 0, 1320, 3320},
        BadFile{"HeaderOnly", recording({}), EndOfRecording, 0, 1320, 3320},
        // Cloud 0 is put in place, cloud 1's Left does not read.
        BadFile{"LetterInAPlace", recording({frameWith(3, "3O0")}), EndOfRecording, 0, 100, 3320},
        BadFile{"BeyondThirtyTwoBits", recording({frameWith(3, "3000000000")}), EndOfRecording,
                0, 100, 3320},
        // A single holds it as 2147483648, which would be recorded again beyond 32 bits.
        BadFile{"TooFarToRecordAgain", recording({frameWith(3, "2147483647")}), EndOfRecording, 0,
                100, 3320},
        // A plane beyond any field a float place can hold whole.
        BadFile{"PlaneFarBeyondTheField", recording({frameWith(21, "1E+30")}), EndOfRecording,
                0, 100, 300},
        // The first frame plays whole, the cut one as far as it goes.
        BadFile{"TruncatedLastFrame", recording({AFrame, firstLines(frameWith(3, "3333"), 3)}),
                EndOfRecording, 1, 100, 3333}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaybackTest, APlaybackEndsOnceWhileItsMessageIsOpen) {
  writeRecording(recording({AFrame}));
  messages.whileOpen = [&](const std::string&) {
    advance(1000);  // the player reads the message for a second
    EXPECT_EQ(messages.shown.size(), 1u);
  };
  choose(game().BeginPlay);
  advance(120);
  advance(1000);
  expectEndedWith(EndOfRecording);
}

TEST_F(PlaybackTest, APlaybackInTheWindMissionLeavesTheStormOffForGood) {
  game().Timer5.Enabled = true;  // the wind mission
  game().Timer4.Enabled = true;  // and the credits rolling
  writeRecording(recording({AFrame}));
  choose(game().BeginPlay);
  EXPECT_FALSE(game().Timer5.Enabled);
  EXPECT_FALSE(game().Timer4.Enabled);
  advance(120);
  expectEndedWith(EndOfRecording);
  act([&] { game().ResumePlay(); });
  advance(10000);
  EXPECT_FALSE(game().Timer5.Enabled);
  EXPECT_FALSE(game().Timer4.Enabled);
}

TEST_F(PlaybackTest, AFileOfAnotherKindLeavesOnlyStopPlayWhichPutsThingsRight) {
  writeRecording({"begin!", "100"});
  choose(game().BeginPlay);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(menuState(), "playing");
  EXPECT_FALSE(game().tmrPlay.Enabled);
  EXPECT_FALSE(game().Timer1.Enabled);  // still paused by the menu
  EXPECT_EQ(game().lineBuffer, "begin!");
  act([&] { game().ResumePlay(); });  // a click on the field plays on
  EXPECT_TRUE(game().Timer1.Enabled);

  choose(game().StopPlay);
  expectEndedWith("Остановлено!");
}

TEST_F(PlaybackTest, StopPlayLeavesTheFieldAtTheLastFrameShown) {
  writeRecording(recording({AFrame, frameWith(1, "5000"), frameWith(1, "6000")}));
  choose(game().BeginPlay);
  advance(60);
  choose(game().StopPlay);
  expectEndedWith("Остановлено!");
  act([&] { game().game_Click(); });  // play paused again: only a frame could move the cloud
  advance(600);
  EXPECT_EQ(game().Command2[0].Left, 100);
}

TEST_F(PlaybackTest, RecordingAndPlaybackNeverRunAtOnce) {
  EXPECT_EQ(menuState(), "idle");
  choose(game().BeginRec);
  EXPECT_EQ(menuState(), "recording");
  advance(120);
  choose(game().EndRec);
  EXPECT_EQ(menuState(), "idle");
  choose(game().BeginPlay);
  EXPECT_EQ(menuState(), "playing");
  EXPECT_FALSE(game().Zapis.Visible);
  advance(60 * 3);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{EndOfRecording});
  EXPECT_EQ(menuState(), "idle");
}

}  // namespace
