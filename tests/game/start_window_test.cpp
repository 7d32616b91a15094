/*
 * Tests the program's start window in virtual time. The fixture wires a scheduler, a recording
 * message box, a watching clock, a scripted random source and an ending recorder into a Program
 * and starts it, so at first only the start window exists. Mission tests click each mission button
 * through the scheduler and check that the game window is created, named and shown and the start
 * window is closed. They check this both while the welcome message is open and after the click
 * returns. The other tests advance virtual time so the icon's jitter timer fires, then check where
 * the icon lands and which seeds each firing draws from.
 */
#include "windows/start_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/support.h"
#include "play/pictures.h"

namespace {

// The exact welcome text that the recording messages must have seen for a mission whose welcome
// flag is set.
const char* const Welcome =
    "Итак, добро пожаловать в первую миссию! Ты должен немножко размяться и поднять свои очки до "
    "сотни!";

// The game window's load is the first to read the time of day: this clock notes the level name
// that the load finds on the window it loads.
class LoadWatchingClock : public VirtualClock {
 public:
  using VirtualClock::VirtualClock;
  // The caption is taken only on the first read that finds a game window, so later reads of the
  // time (ticks, the time label) cannot overwrite the name seen during the load.
  double timeOfDay() override {
    if (program && program->game() && !nameAtLoad) nameAtLoad = program->game()->Label3.Caption;
    return VirtualClock::timeOfDay();
  }
  Program* program = nullptr;
  std::optional<std::string> nameAtLoad;
};

// The program as it starts: the start window alone, in virtual time.
class StartWindowTest : public ::testing::Test {
 protected:
  // The clock is pointed at the program before start(), so every time read the program makes can
  // already look for the game window.
  StartWindowTest() {
    clock.program = &program;
    program.start();
  }

  forms::Scheduler scheduler;
  RecordingMessages messages;
  LoadWatchingClock clock{scheduler};
  ScriptedRandom random;
  RecordingEnding ending;
  TempFolder folder;
  // Declared last so that every port it is given is constructed before it and, in reverse order,
  // outlives it on destruction.
  Program program{{scheduler, messages, clock, random, ending, folder.path()}};

  Form4& start() { return *program.startWindow(); }
  // ASSERT_TRUE returns only from this helper, so a failed run fails the test but the test body
  // still carries on after the call.
  void act(const std::function<void()>& handler) { ASSERT_TRUE(scheduler.run(handler)); }
  void advance(forms::Scheduler::Ms ms) { scheduler.advance(ms); }
  // Returned as (Top, Left), the order in which each firing draws them.
  std::pair<float, float> iconAt() { return {start().Image2.Top, start().Image2.Left}; }
};

TEST_F(StartWindowTest, TheProgramStartsWithTheStartWindowAlone) {
  ASSERT_NE(program.startWindow(), nullptr);
  EXPECT_TRUE(start().Visible);
  EXPECT_EQ(program.windows().size(), 1u);
  EXPECT_EQ(program.game(), nullptr);
}

struct Mission {
  const char* name;
  // A pointer to member, so one parameterized test can click whichever start-window button the
  // case names.
  forms::Control Form4::*button;
  const char* levelName;
  bool welcome;
  bool storm;
};
// Lets gtest print a Mission by its name in failure messages instead of dumping its bytes.
void PrintTo(const Mission& m, std::ostream* os) { *os << m.name; }

class MissionTest : public StartWindowTest, public ::testing::WithParamInterface<Mission> {};

TEST_P(MissionTest, CreatesTheGameWindowThenNamesItAndClosesTheStartWindow) {
  const Mission m = GetParam();
  // Runs while a message is shown, that is, inside the click handler, so these checks see the
  // state between the game window's load and the end of the click.
  messages.whileOpen = [&](const std::string&) {
    // The game window stands shown behind the welcome, the start window is disabled, and the
    // storm waits for OK.
    ASSERT_NE(program.startWindow(), nullptr);
    EXPECT_FALSE(start().Enabled);
    EXPECT_TRUE(program.game()->Visible);
    EXPECT_EQ(program.game()->Label3.Caption, m.levelName);
    EXPECT_FALSE(program.game()->Timer5.Enabled);
  };
  act([&] { (start().*m.button).Click(); });

  Form2& game = *program.game();
  // The level name found during the load is still the design caption, so the mission name is given
  // only after the load has run.
  EXPECT_EQ(clock.nameAtLoad, "Ничего");
  EXPECT_EQ(game.level, 1);
  EXPECT_EQ(game.Label3.Caption, m.levelName);
  EXPECT_TRUE(game.Visible);
  EXPECT_EQ(game.Picture, pictures::Praetorians);
  EXPECT_EQ(bool(game.Timer5.Enabled), m.storm);
  EXPECT_EQ(program.startWindow(), nullptr);
  EXPECT_EQ(program.windows(), std::vector<forms::Form*>{&game});
  if (m.welcome) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Welcome);
    EXPECT_EQ(messages.shown[0].title, "Vaskolim");
  } else {
    EXPECT_TRUE(messages.shown.empty());
  }
  // The start window's jitter went with it; the game plays on.
  advance(3000);
  EXPECT_TRUE(game.Timer1.Enabled);
  EXPECT_EQ(ending.ends, 0);
}

// An empty prefix, and a name generator that names each instance after its mission.
INSTANTIATE_TEST_SUITE_P(
    , MissionTest,
    ::testing::Values(Mission{"First", &Form4::Command1, "Первая миссия", true, false},
                      Mission{"Wind", &Form4::Command4, "Первая миссия", true, true},
                      Mission{"Sandbox", &Form4::Command2, "Песочница", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartWindowTest, EachFiringDrawsTheIconsTopThenItsLeftFromAFreshSeed) {
  struct Case {
    double first, second;
    float top, left;
  };
  // Each draw r becomes floor(r × 100): 0.129999 gives 12, 0.5 gives 50, and 0.999999999 gives 99,
  // never 100.
  const Case cases[] = {
      {0.0, 0.999999999, 0, 99},
      {0.5, 0.25, 50, 25},
      {0.129999, 0.77, 12, 77},
  };
  clock.held = 45296.789;  // 12:34:56.789
  for (const Case& c : cases) {
    random.script = {c.first, c.second};
    random.seeds.clear();
    // One firing of the jitter timer per 20 ms.
    advance(20);
    EXPECT_EQ(iconAt(), std::make_pair(c.top, c.left)) << c.first << " " << c.second;
    EXPECT_EQ(start().jitterPos, c.left);
    // The seed is the time of day narrowed to single precision, and it is passed once before each
    // of the two draws.
    const double seed = static_cast<float>(45296.789);
    EXPECT_EQ(random.seeds, (std::vector<double>{seed, seed}));
  }
}

TEST_F(StartWindowTest, TheIconKeepsMovingToIndependentWholePlacesWhileTheClockStandsStill) {
  // The clock stands still, so every firing reseeds with the same value; the places must still
  // differ, which relies on reseeding not restarting the sequence.
  clock.held = 3600.5;
  std::set<std::pair<float, float>> places;
  int sameTwice = 0, topIsLeft = 0;
  auto last = iconAt();
  for (int firing = 0; firing < 200; ++firing) {
    advance(20);
    const auto [top, left] = iconAt();
    for (float v : {top, left}) {
      EXPECT_EQ(v, std::floor(v));
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 99);
    }
    places.insert(iconAt());
    sameTwice += iconAt() == last;
    topIsLeft += top == left;
    last = iconAt();
  }
  // Of 200 firings, more than 150 distinct places, fewer than 10 repeats of the previous place,
  // and fewer than 10 with top equal to left.
  EXPECT_GT(places.size(), 150u);
  EXPECT_LT(sameTwice, 10);
  EXPECT_LT(topIsLeft, 10);
}

TEST_F(StartWindowTest, TheIconStopsForGoodOnceTheProjectMessageIsClosed) {
  advance(100);
  bool jitterOnWhileOpen = false;
  // Records whether the jitter still runs while the message is open, because it is stopped only
  // once the message has closed.
  messages.whileOpen = [&](const std::string&) { jitterOnWhileOpen = start().Timer1.Enabled; };
  act([&] { start().Image2.Click(); });
  EXPECT_TRUE(jitterOnWhileOpen);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Эта игра входит в проект <Kovrel Games>");
  EXPECT_EQ(messages.shown[0].title, "Kovrel games");

  const auto still = iconAt();
  advance(1000);
  EXPECT_EQ(iconAt(), still);

  // A second click shows the message again and changes nothing else.
  act([&] { start().Image2.Click(); });
  advance(1000);
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(iconAt(), still);
  EXPECT_FALSE(start().Timer1.Enabled);
}

}  // namespace
