#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/support.h"

namespace {

// The events timer and the storm on a loaded game window. The tick stands still, as after a loss,
// so that its own random numbers never take the scripted ones; the events timer runs on.
class EventsTest : public GameTest {
 protected:
  void SetUp() override { act([&] { g.Timer1.Enabled = false; }); }

  // One firing of the events timer with the band's number and the draw given.
  void fireEvents(double band, double draw) {
    random.script = {band, draw};
    act([&] { g.Timer2_Timer(); });
  }

  bool everyDriftIs(int speed) const {
    for (auto drift : g.driftSpeed)
      if (drift != speed) return false;
    return true;
  }

  Form2& g = game();
};

TEST_F(EventsTest, TheBandLiesAtItsDesignPlaceUntilTheFirstFiring) {
  random.script = {0.5, 0.0};
  advance(2999);
  EXPECT_EQ(g.Image3.Top, 7560);
  advance(1);
  EXPECT_EQ(g.Image3.Top, 17850);
}

TEST_F(EventsTest, TheBandGoesAnywhereFromTheTopToFiveWindowHeightsDown) {
  struct Case {
    double r;
    float height;
    float top;
  };
  const Case cases[] = {
      {0.0, 7140, 0},
      {0.19, 7140, 6783},                     // within reach of the clouds
      {0.2, 7140, 7140},                      // parked below the field
      {0.1343642, 7140, 4796.8017578125f},    // formed in double, a fraction kept
      {0.95, 7140, 33915},                    // beyond 32767, held as it is
      {std::nextafter(1.0, 0.0), 7140, 35700},
      {0.5, 7000, 17500},                     // a desktop with a thinner frame
  };
  for (const auto& c : cases) {
    g.Height = c.height;
    fireEvents(c.r, 0.0);
    EXPECT_EQ(g.Image3.Top, c.top) << "r = " << c.r << ", Height = " << c.height;
    EXPECT_EQ(g.Image3.Left, 0);
    EXPECT_FALSE(g.Image3.Visible);
  }
}

TEST_F(EventsTest, TheDrawRoundsHalvesToEvenAndOnlyFiveShowsTheMan) {
  struct Case {
    double r;
    int draw;
  };
  const Case cases[] = {
      {0.0, 0},
      {0.1, 0},  // 0.5 goes to 0
      {std::nextafter(0.1, 1.0), 1},
      {0.3, 2},  // 1.5 goes to 2
      {0.5, 2},  // 2.5 goes to 2
      {0.7, 4},  // 3.5 goes to 4
      {0.9, 4},  // 4.5 goes to 4
      {std::nextafter(0.9, 1.0), 5},
      {std::nextafter(1.0, 0.0), 5},
  };
  for (const auto& c : cases) {
    g.Chelovec.Visible = false;
    fireEvents(0.5, c.r);
    EXPECT_EQ(g.loopIndex, c.draw) << "r = " << c.r;
    EXPECT_EQ(g.Chelovec.Visible, c.draw == 5) << "r = " << c.r;
  }
}

TEST_F(EventsTest, TheManShowsUpWhereHisFallHasBroughtHimAndIsNeverMovedBack) {
  g.Chelovec.Left = 1234.5f;
  g.Chelovec.Top = 5950;
  fireEvents(0.5, 0.99);
  EXPECT_TRUE(g.Chelovec.Visible);
  EXPECT_EQ(g.Chelovec.Left, 1234.5f);
  EXPECT_EQ(g.Chelovec.Top, 5950);

  fireEvents(0.5, 0.99);  // a second five while he is already shown
  fireEvents(0.5, 0.0);   // a draw without a five does not hide him
  EXPECT_TRUE(g.Chelovec.Visible);
  EXPECT_EQ(g.Chelovec.Left, 1234.5f);
  EXPECT_EQ(g.Chelovec.Top, 5950);
}

TEST_F(EventsTest, ReseedingWithTheSameNumberStillGivesTheBandNewPlaces) {
  // No script: the real generator, seeded by the load and again at every firing.
  std::set<float> places;
  for (int firing = 0; firing < 4; ++firing) {
    advance(3000);
    places.insert(g.Image3.Top);
  }
  EXPECT_EQ(places.size(), 4u);
  EXPECT_EQ(random.seeds, std::vector<double>(5, g.startTime));
}

TEST_F(EventsTest, AfterALossTheBandKeepsJumpingAndTheManCanShowUpFrozen) {
  g.Label2.Caption = "Плохо!";
  g.Chelovec.Top = 4000;
  random.script = {0.1, 0.0, 0.2, 0.0, 0.3, 0.99};
  advance(3000);
  EXPECT_EQ(g.Image3.Top, 3570);
  advance(3000);
  EXPECT_EQ(g.Image3.Top, 7140);
  advance(3000);
  EXPECT_EQ(g.Image3.Top, 10710);
  EXPECT_TRUE(g.Chelovec.Visible);
  EXPECT_EQ(g.Chelovec.Top, 4000);
  EXPECT_FALSE(g.Timer1.Enabled);
}

TEST_F(EventsTest, TheSandboxLevelComesWithTheFirstFiringAfterTheName) {
  act([&] { g.Label3.Caption = "Песочница"; });
  advance(2999);
  EXPECT_EQ(g.level, 1);
  advance(1);
  EXPECT_TRUE(g.level.isWhole());
  EXPECT_EQ(g.level, Form2::sandboxLevel);

  // A loaded sandbox game leaves its text there until the next firing.
  g.level = forms::Variant::text("5000");
  advance(3000);
  EXPECT_TRUE(g.level.isWhole());
  EXPECT_EQ(g.level, Form2::sandboxLevel);
}

TEST_F(EventsTest, OnlyTheExactSandboxNameSetsTheLevel) {
  struct Case {
    const char* caption;
    int level;
  };
  const Case cases[] = {
      {"Песочница", Form2::sandboxLevel},
      {"песочница", 3},
      {"Песочница ", 3},
      {"Песочница!", 3},
      {"Уровень 1", 3},
      {"Конец", 3},
  };
  for (const auto& c : cases) {
    g.level = 3;
    g.Label3.Caption = c.caption;
    fireEvents(0.5, 0.0);
    EXPECT_EQ(g.level, c.level) << c.caption;
  }
}

TEST_F(EventsTest, TheStormOverwritesEveryChangeOfDriftWithin70Milliseconds) {
  act([&] { g.Timer5.Enabled = true; });  // the wind mission
  advance(70);
  EXPECT_TRUE(everyDriftIs(140));

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"the tick's decay", [&] { g.driftSpeed[0] = 138; }},
      {"a gust", [&] { g.driftSpeed[3] = 260; }},
      {"a level change", [&] { g.driftSpeed.fill(0); }},
      {"a loaded game", [&] { g.driftSpeed = {-30, 0, 7, 30, -1, 2, 3, 4}; }},
  };
  for (const auto& change : changes) {
    advance(5);
    act(change.apply);
    advance(64);
    EXPECT_FALSE(everyDriftIs(140)) << change.what;
    advance(1);
    EXPECT_TRUE(everyDriftIs(140)) << change.what;
  }
}

TEST_F(EventsTest, TheStormRunsWhateverThePlayAndMovesNoCloud) {
  act([&] { g.Timer5.Enabled = true; });
  struct State {
    const char* what;
    std::function<void()> enter;
  };
  const State states[] = {
      {"play running", [&] { g.ResumePlay(); }},
      {"play paused", [&] { g.game_Click(); }},
      {"a loss", [&] { g.Timer1.Enabled = false; }},
      {"a new game", [&] { g.New_Click(); }},
  };
  // Every check falls on a storm firing; a tick due at the same moment fires before it.
  for (const auto& state : states) {
    act(state.enter);
    act([&] { g.driftSpeed.fill(-5); });
    advance(70);
    EXPECT_TRUE(everyDriftIs(140)) << state.what;
    EXPECT_TRUE(g.Timer5.Enabled) << state.what;
  }

  act([&] { g.game_Click(); });  // no tick: only the storm could move a cloud
  std::vector<float> lefts;
  for (const auto& cloud : g.Command2) lefts.push_back(cloud.Left);
  advance(700);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.Command2[i].Left, lefts[i]) << "cloud " << i;
}

}  // namespace
