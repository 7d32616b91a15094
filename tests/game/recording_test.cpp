#include <filesystem>

#include "game/full_disk.h"
#include "game/recording_support.h"

namespace {

const std::string Header = "Begin!";
const std::string Trailer = "END!!!";

using RecordingTest = RecordTest;

TEST_F(RecordingTest, BeginRecShowsTheMarkResumesPlayAndWritesAWholeFrameEvery60ms) {
  choose(game().BeginRec);
  EXPECT_TRUE(game().Zapis.Visible);
  EXPECT_EQ(menuState(), "recording");
  EXPECT_TRUE(game().Timer1.Enabled);  // opening the menu had paused play
  EXPECT_TRUE(game().Timer2.Enabled);

  advance(1000);  // frames at 60, 120, ... 960 ms
  // Read while the recording still runs: each frame is on the disk before the next one comes,
  // so a crash now would lose nothing.
  auto lines = recordedLines();
  EXPECT_EQ(lines.size(), 1u + 16 * 24);
  EXPECT_EQ(lines.front(), Header);

  choose(game().EndRec);
  EXPECT_FALSE(game().Zapis.Visible);
  EXPECT_EQ(menuState(), "idle");
  EXPECT_FALSE(game().tmrRec.Enabled);
  EXPECT_TRUE(game().Timer1.Enabled);  // play resumes at once
  EXPECT_TRUE(game().Timer2.Enabled);
  advance(600);
  lines = recordedLines();
  EXPECT_EQ(lines.size(), 1u + 16 * 24 + 1);
  EXPECT_EQ(lines.back(), Trailer);
}

TEST_F(RecordingTest, ANewRecordingReplacesTheOldOneAndEndedAtOnceIsTwoLines) {
  choose(game().BeginRec);
  advance(200);
  choose(game().EndRec);
  ASSERT_GT(recordedLines().size(), 2u);

  choose(game().BeginRec);
  choose(game().EndRec);
  EXPECT_EQ(recordedLines(), (std::vector<std::string>{Header, Trailer}));
}

TEST_F(RecordingTest, AFrameHoldsTheSpritesInOrderInPlainDecimal) {
  Form2& g = game();
  for (int i = 0; i < 8; ++i) {
    g.Command2[i].Left = 100.0f * i - 50;
    g.Command2[i].Top = 7.0f * i + 1;
  }
  g.Command1.Left = -1020;
  g.Chelovec.Left = 2345.5;  // his respawn leaves a fraction
  g.Chelovec.Top = 3240;
  g.Chelovec.Visible = false;
  g.Samolot.Left = 42525;  // waiting far off the field
  g.Bomba.Visible = true;
  g.Bomba.Top = 1080;
  g.score = 90.012f;
  choose(g.BeginRec);
  act([&] { g.game_Click(); });  // play paused: the frame shows the field as set
  advance(60);
  EXPECT_EQ(recordedLines(), (std::vector<std::string>{
                                 Header,  "-50",  "1",  "50",     "8",      "150",   "15",
                                 "250",   "22",   "350", "29",    "450",    "36",    "550",
                                 "43",    "650",  "50",  "-1020", "2345.5", "3240",  "False",
                                 "42525", "True", "1080", "90.012"}));
}

TEST_F(RecordingTest, APauseRecordsAsLikeFramesAndTheHeaterStillMoves) {
  choose(game().BeginRec);
  act([&] { game().game_Click(); });  // the player opens the menu and leaves it open
  advance(300);
  act([&] { game().Form_MouseMove(0, 0, 2000, 100); });
  advance(300);
  ASSERT_FALSE(game().Timer1.Enabled);

  const auto lines = recordedLines();
  ASSERT_EQ(lines.size(), 1u + 10 * 24);
  auto frame = [&](int n) {
    return std::vector<std::string>(lines.begin() + 1 + 24 * n, lines.begin() + 1 + 24 * (n + 1));
  };
  for (int n = 1; n < 5; ++n) EXPECT_EQ(frame(n), frame(0)) << "frame " << n;
  for (int n = 6; n < 10; ++n) EXPECT_EQ(frame(n), frame(5)) << "frame " << n;
  auto withHeaterMoved = frame(0);
  withHeaterMoved[16] = "980";  // the heater's Left under the mouse
  EXPECT_EQ(frame(5), withHeaterMoved);
}

TEST_F(RecordingTest, TheProgramEndedDuringARecordingLeavesItsWholeFramesWithoutTrailer) {
  choose(game().BeginRec);
  advance(130);
  program.end();
  advance(600);
  const auto lines = recordedLines();
  EXPECT_EQ(lines.size(), 1u + 2 * 24);
  EXPECT_NE(lines.back(), Trailer);
}

// Tests run as root, for whom no folder is closed to writing; each row makes the file fail to
// come into being another way.
struct Unwritable {
  const char* standsFor;
  void (*prepare)(const std::filesystem::path& record);
};

class RecordingCannotStart : public RecordTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(RecordingCannotStart, SaysSoAndPlayGoesOn) {
  GetParam().prepare(recordPath());
  choose(game().BeginRec);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("Record.rec"), std::string::npos);
  EXPECT_EQ(messages.shown[0].title, "Vaskolim");
  EXPECT_FALSE(game().Zapis.Visible);
  EXPECT_EQ(menuState(), "idle");
  EXPECT_FALSE(game().tmrRec.Enabled);
  EXPECT_TRUE(game().Timer1.Enabled);
  EXPECT_TRUE(game().Timer2.Enabled);
  advance(600);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(ending.ends, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Record, RecordingCannotStart,
    ::testing::Values(
        // A name that cannot be a file, as in a folder closed to writing.
        Unwritable{"ReadOnlyFolder",
                   [](const std::filesystem::path& record) {
                     std::filesystem::create_directory(record);
                   }},
        // A device that takes no byte, as a full disk.
        Unwritable{"FullDisk",
                   [](const std::filesystem::path& record) {
                     std::filesystem::create_symlink("/dev/full", record);
                   }}),
    [](const auto& info) { return std::string(info.param.standsFor); });

TEST_F(RecordingTest, AFrameThatCannotBeWrittenEndsTheRecordingAndKeepsWhatWasWritten) {
  choose(game().BeginRec);
  act([&] { game().game_Click(); });  // paused, and it stays so: the player asked nothing
  advance(130);
  // The disk fills up under the open recording.
  ASSERT_TRUE(game().recordFile.open("/dev/full", forms::TextWriter::Mode::Append));
  advance(60);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("Record.rec"), std::string::npos);
  EXPECT_FALSE(game().Zapis.Visible);
  EXPECT_EQ(menuState(), "idle");
  EXPECT_FALSE(game().tmrRec.Enabled);
  EXPECT_FALSE(game().Timer1.Enabled);
  advance(600);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(recordedLines().size(), 1u + 2 * 24);
  EXPECT_EQ(ending.ends, 0);
}

TEST_F(RecordingTest, ATrailerThatCannotBeWrittenSaysSoAndTheRecordingStillEnds) {
  choose(game().BeginRec);
  advance(60);
  ASSERT_TRUE(game().recordFile.open("/dev/full", forms::TextWriter::Mode::Append));
  choose(game().EndRec);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(menuState(), "idle");
  EXPECT_FALSE(game().tmrRec.Enabled);
  EXPECT_TRUE(game().Timer1.Enabled);
  EXPECT_EQ(recordedLines().size(), 1u + 24);  // plays back to its last frame
}

// Where the disk fills up: after `kept` bytes of the next frame, or of the trailer; a `kept`
// below zero counts back from the end of it.
struct Cut {
  const char* where;
  bool inTrailer;
  long kept;
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.where; }

class RecordingOnAFillingDisk : public RecordTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(RecordingOnAFillingDisk, KeepsOnlyWholeFramesWhichPlayBackToTheLast) {
  const Cut& cut = GetParam();
  Form2& g = game();
  choose(g.BeginRec);
  act([&] { g.game_Click(); });  // paused: every frame alike, its first line "2454"
  g.Command2[0].Left = 2454;
  advance(120);
  const std::string whole = recordedBytes();
  const long group = cut.inTrailer ? 8 : static_cast<long>(whole.size() - 8) / 2;
  const long kept = cut.kept < 0 ? group + cut.kept : cut.kept;
  {
    FullDiskAt full(whole.size() + static_cast<std::uintmax_t>(kept));
    if (cut.inTrailer)
      choose(g.EndRec);
    else
      advance(60);
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("Record.rec"), std::string::npos);
  EXPECT_EQ(menuState(), "idle");
  EXPECT_EQ(recordedBytes(), whole);

  messages.shown.clear();
  g.Command2[0].Left = 1;
  choose(g.BeginPlay);
  advance(3 * 60);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Конец записи!"});
  EXPECT_EQ(g.Command2[0].Left, 2454);
}

INSTANTIATE_TEST_SUITE_P(
    Record, RecordingOnAFillingDisk,
    ::testing::Values(Cut{"NothingOfTheFrame", false, 0}, Cut{"InsideANumber", false, 2},
                      Cut{"AfterCarriageReturn", false, 5}, Cut{"BetweenTwoLines", false, 6},
                      Cut{"BeforeTheLastLineFeed", false, -1}, Cut{"InsideTheTrailer", true, 3},
                      Cut{"BeforeTheTrailersLineFeed", true, 7}),
    [](const auto& info) { return std::string(info.param.where); });

}  // namespace
