/*
 * Tests single ticks of the game field on the calm field from calm_field.h. Each test places
 * clouds, the man, the plane or the bomb and checks positions, speeds, labels and score after
 * tick(). Tables of cases pin exact boundaries: where the field wraps, which clouds the heater
 * lifts and the gust band pushes, when the ceiling and the ground throw a cloud back, when the man
 * is caught and when the bomb hits. Expected scores go through plus(), which repeats the game's
 * double-then-single arithmetic, so expected and actual values round alike.
 */
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/calm_field.h"

namespace {

using forms::Variant;

// A change of the score as the game makes it: in double from the single value, back to single.
float plus(float score, double points) { return static_cast<float>(score + points); }

using CloudTest = CalmFieldTest;

// Each tick the drift steps 2 toward zero and the cloud then moves by the new drift: 4 gives 2
// then 0, while an odd drift ends at +1 even from below, -3 giving -1 and then 1.
TEST_F(CloudTest, DriftFallsByTwoTowardsZeroAndAnOddDriftSettlesAtPlusOne) {
  struct Case {
    std::int16_t start;
    std::array<std::int16_t, 3> ticks;
  };
  const Case cases[] = {
      {4, {2, 0, 0}}, {-2, {0, 0, 0}}, {0, {0, 0, 0}}, {3, {1, 1, 1}}, {-3, {-1, 1, 1}},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    cloud(0, 1000, 3000, 1, c.start);
    float left = 1000;
    for (std::int16_t drift : c.ticks) {
      tick();
      left += drift;
      EXPECT_EQ(g.driftSpeed[0], drift);
      EXPECT_EQ(g.Command2[0].Left, left);
    }
  }
}

TEST_F(CloudTest, TheFieldWrapsAtTheOutsideWidth) {
  struct Case {
    float left;
    std::int16_t drift;
    float after;
  };
  // The drift decays before the cloud moves, and the wrap is checked after the move: -470 with
  // drift -12 moves by -10 to -480 and wraps, and 8495 with 12 moves by 10 to 8505 and wraps.
  const Case cases[] = {
      {-480, 0, 8505},    // exactly its own width beyond the left edge
      {-479, 0, -479},
      {-470, -12, 8505},  // the drift decays to -10 first
      {8505, 0, -480},    // exactly at the outside width
      {8504, 0, 8504},
      {8415, 0, 8415},    // the inside width is no edge
      {8495, 12, -480},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    cloud(0, c.left, 3000, 1, c.drift);
    tick();
    EXPECT_EQ(g.Command2[0].Left, c.after);
  }
}

TEST_F(CloudTest, TheHeaterLiftsEveryCloudAboveItAtAnyHeight) {
  struct Case {
    float left, top;
    bool lifted;
  };
  // A cloud is lifted only when its Left lies strictly between 2960 and 5400, whatever its Top; a
  // lift sets the rise to 6 and adds 0.004 to the score.
  const Case cases[] = {
      {2960, 3000, false}, {2961, 3000, true}, {5399, 3000, true}, {5400, 3000, false},
      {2961, 300, true},   {5399, 6400, true},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
    cloud(0, c.left, c.top, 1, 0);
    const float before = g.score;
    tick();
    EXPECT_EQ(g.riseSpeed[0], c.lifted ? 6 : 0);
    EXPECT_EQ(g.score, c.lifted ? plus(before, 0.004) : before);
  }
}

TEST_F(CloudTest, TheGustBandPushesEveryCloudLevelWithItAnywhereAcross) {
  struct Case {
    float top, left;
    bool pushed;
  };
  // With Image3.Top at 1000, a cloud is pushed only when its Top lies strictly between 600 and
  // 4960, whatever its Left; a push sets the drift to 6 and adds 0.005.
  const Case cases[] = {
      {600, 1000, false}, {601, 1000, true}, {4959, 1000, true}, {4960, 1000, false},
      {601, 8000, true},  {4959, -400, true},
  };
  Form2& g = calm();
  g.Image3.Top = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << ", " << c.left);
    cloud(0, c.left, c.top, 1, 0);
    const float before = g.score;
    tick();
    EXPECT_EQ(g.driftSpeed[0], c.pushed ? 6 : 0);
    EXPECT_EQ(g.score, c.pushed ? plus(before, 0.005) : before);
  }
}

TEST_F(CloudTest, AGustHoldsTheDriftAtTheTopOfItsRange) {
  Form2& g = calm();
  g.Image3.Top = 1000;
  // The decay takes 2 before the gust adds 6.
  for (std::int16_t start : {std::int16_t{32763}, std::int16_t{32765}, std::int16_t{32767}}) {
    cloud(0, 1000, 3000, 1, start);
    tick();
    EXPECT_EQ(g.driftSpeed[0], 32767) << start;
  }
}

TEST_F(CloudTest, TheLevelWeighsEveryLiftAndEveryGust) {
  struct Case {
    Variant level;
    int afterLift, afterGust;  // the rise of a cloud that had none
  };
  // Levels 1, 2 and 4 give 6 and 0, level 3 gives 5 and -1, and level 5 and the sandbox give 7 and
  // 1; the text " 3 " counts as level 3.
  const Case cases[] = {
      {1, 6, 0},    {2, 6, 0},    {3, 5, -1}, {4, 6, 0}, {5, 7, 1}, {Form2::sandboxLevel, 7, 1},
      {Variant::text(" 3 "), 5, -1},
  };
  Form2& g = calm();
  g.Image3.Top = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level.display());
    g.level = c.level;
    cloud(0, 4000, 3000, 1, 0);  // over the heater
    cloud(1, 1000, 5000, 1, 0);  // level with the band
    tick();
    EXPECT_EQ(g.riseSpeed[0], c.afterLift);
    EXPECT_EQ(g.riseSpeed[1], c.afterGust);
  }
}

TEST_F(CloudTest, TheCeilingThrowsACloudBackAndPaysForTheStrike) {
  struct Case {
    float top;
    int rise;
    float topAfter;
    int riseAfter;
  };
  // Case one: rise 101 less 1 of gravity moves the cloud 100 up to 200, past the line, so Top is
  // set to 240, the rise is negated to -100, and 100/390 is added. Case three: rise -9 becomes
  // -10, and the cloud moves down to 110 but is still above the line, so it is sent back with rise
  // 10 and 10/390 is taken off.
  const Case cases[] = {
      {300, 101, 240, -100},  // up to 200, back to the ceiling line
      {341, 101, 241, 100},   // exactly at 241: no strike
      {100, -9, 240, 10},     // above the line even when falling: sent back up, and it costs
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    cloud(0, 1000, c.top, c.rise, 0);
    const float before = g.score;
    tick();
    EXPECT_EQ(g.Command2[0].Top, c.topAfter);
    EXPECT_EQ(g.riseSpeed[0], c.riseAfter);
    EXPECT_EQ(g.score, c.topAfter == 240 ? plus(before, -c.riseAfter / 390.0) : before);
  }
  // One strike at rise 100 is worth about 0.2564 on a score of 90.
  EXPECT_NEAR(plus(90, 100 / 390.0) - 90, 0.2564, 1e-4);
}

TEST_F(CloudTest, TheGroundCostsAPointAndThrowsTheCloudUpSomewhereElse) {
  struct Case {
    float top;
    int rise;       // before gravity
    int riseAfter;  // r at the ground is rise - 1
    double random;
    float leftAfter;
  };
  // At the ground Top is set to 6500 and Left becomes the random draw × 8024 rounded: 0.5 gives
  // 4012, 0.25 gives 2006, and 0.9999999 gives 8024.
  const Case cases[] = {
      {6460, -49, 25, 0.5, 4012},  {6498, -2, 10, 0.0, 0},        {6410, -99, 40, 0.25, 2006},
      {5600, -999, 310, 0.5, 4012}, {6501, 1, 10, 0.9999999, 8024},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rise);
    cloud(0, 1000, c.top, c.rise, 0);
    random.script = {c.random};
    const float before = g.score;
    tick();
    EXPECT_EQ(g.Command2[0].Top, 6500);
    EXPECT_EQ(g.riseSpeed[0], c.riseAfter);
    EXPECT_EQ(g.Command2[0].Left, c.leftAfter);
    EXPECT_EQ(g.score, plus(before, -1));
  }

  // 6450 + 50 ends exactly on 6500, which is no strike: the rise stays -50, Left stays put and no
  // point is lost.
  cloud(0, 1000, 6450, -49, 0);  // lands exactly on the ground line
  const float before = g.score;
  tick();
  EXPECT_EQ(g.Command2[0].Top, 6500);
  EXPECT_EQ(g.riseSpeed[0], -50);
  EXPECT_EQ(g.Command2[0].Left, 1000);
  EXPECT_EQ(g.score, before);
}

TEST_F(CloudTest, ALoadedRiseSpeedComputesAsTheNumberItSpellsAndHoldsANumberAfterGravity) {
  Form2& g = calm();
  // The text " 11 " computes as 11; gravity leaves 10, so the cloud rises from 3000 to 2990 and
  // the speed is now held as a number.
  cloud(0, 1000, 3000, Variant::text(" 11 "), 0);
  tick();
  EXPECT_EQ(g.Command2[0].Top, 2990);
  EXPECT_FALSE(g.riseSpeed[0].isText());
  EXPECT_EQ(g.riseSpeed[0], 10);
}

TEST_F(CalmFieldTest, TheScoreLabelShowsTheSingleValue) {
  Form2& g = calm();
  cloud(0, 4000, 3000, 1, 0);
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    tick();
    shown.push_back(g.Label1.Caption);
  }
  // The label shows formatSingle of the score, so the single error 90.01199 appears on screen just
  // as text_test expects.
  EXPECT_EQ(shown, (std::vector<std::string>{"90.004", "90.008", "90.01199"}));
}

TEST_F(CalmFieldTest, TheTimeLabelCountsFromTheLoadAlsoAcrossMidnight) {
  struct Case {
    double loadedAt, now;  // seconds since midnight
    const char* shown;
  };
  // The second case loads 30 seconds before midnight and reads 35 seconds after it, 65 seconds in
  // all.
  const Case cases[] = {
      {43200, 43265, "0:01:05"},
      {86370, 35, "0:01:05"},
      {43200, 43200 + 3 * 3600 + 121, "3:02:01"},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The load time is kept as a single-precision fraction of a day.
    g.startTime = static_cast<float>(c.loadedAt / 86400);
    clock.held = c.now;
    tick();
    EXPECT_EQ(g.Label4.Caption, c.shown);
  }
}

// A score of exactly 0 does not lose; only a negative score does.
TEST_F(CalmFieldTest, AScoreBelowZeroLosesAfterTheCloudsAndTheRestOfTheTickStillRuns) {
  Form2& g = calm();
  g.score = 0;
  tick();
  EXPECT_EQ(g.Label2.Caption, "");
  EXPECT_TRUE(g.Timer1.Enabled);

  g.score = -0.5f;
  tick();
  EXPECT_EQ(g.Label2.Caption, "Плохо!");
  EXPECT_TRUE(g.Label2.Visible);
  EXPECT_FALSE(g.Timer1.Enabled);
  EXPECT_EQ(g.Label1.Caption, "-0.5");
  // The plane still moved 60 on the losing tick, so the rest of that tick ran after the loss.
  EXPECT_EQ(g.Samolot.Left, 30000 - 2 * 60);

  // With Timer1 off, ten more ticks move nothing.
  tick(10);  // play stands still
  EXPECT_EQ(g.Samolot.Left, 30000 - 2 * 60);

  // A click runs one more tick, which loses again at once.
  act([&] { g.ResumePlay(); });
  tick(10);
  EXPECT_EQ(g.Samolot.Left, 30000 - 3 * 60);
  EXPECT_FALSE(g.Timer1.Enabled);
}

TEST_F(CalmFieldTest, TheManFallsAndIsCaughtOnlyWhollyOverTheHeater) {
  struct Case {
    bool shown;
    float left, top;
    bool caught;
    double random;
    std::optional<float> respawnLeft;
  };
  // The man is caught when his Left is above 3360 and below 4920, and only once his fall of 50
  // brings Top to 5890 (5880 is too high). Once his Top reaches 6370 he respawns at Top 0 and Left
  // = random × 8415 − 480: 0.5 gives 3727.5 and 0.0 gives -480. He falls even when hidden.
  const Case cases[] = {
      {true, 3361, 5840, true, 0.5, {}},
      {true, 3360, 5840, false, 0.5, {}},  // his Left on the heater's Left
      {true, 4919, 5840, true, 0.5, {}},
      {true, 4920, 5840, false, 0.5, {}},  // his right edge on the heater's
      {false, 4000, 5840, false, 0.5, {}},
      {true, 4000, 5830, false, 0.5, {}},  // 5880 is not yet low enough
      {true, 4000, 6350, true, 0.5, 3727.5f},  // caught, then gone in the same tick
      {false, 4000, 6310, false, 0.5, {}},  // 6360 is not yet gone
      {false, 4000, 6320, false, 0.0, -480.0f},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown << " " << c.left << ", " << c.top);
    g.Chelovec.Visible = c.shown;
    g.Chelovec.Left = c.left;
    g.Chelovec.Top = c.top;
    random.script = {c.random};
    g.score = 50;
    const float before = g.score;
    tick();
    EXPECT_EQ(g.score, c.caught ? plus(before, 5) : before);
    EXPECT_EQ(g.Chelovec.Visible, c.shown && !c.caught && !c.respawnLeft);
    EXPECT_EQ(g.Chelovec.Top, c.respawnLeft ? 0 : c.top + 50);
    EXPECT_EQ(g.Chelovec.Left, c.respawnLeft.value_or(c.left));
  }
}

// The labels are written before the catch and the bomb's hit are counted, so each change shows one
// tick later; after the hit's -100 the loss, too, waits for the next tick.
TEST_F(CalmFieldTest, ACatchAndAHitShowInTheLabelsOnlyOnTheNextTick) {
  Form2& g = calm();
  g.Chelovec.Visible = true;
  g.Chelovec.Left = 4000;
  g.Chelovec.Top = 5840;
  tick();
  EXPECT_EQ(g.score, 95);
  EXPECT_EQ(g.Label1.Caption, "90");
  tick();
  EXPECT_EQ(g.Label1.Caption, "95");

  g.score = 50;
  g.Bomba.Visible = true;
  g.Bomba.Left = 4545;
  g.Bomba.Top = 5680;
  tick();
  EXPECT_EQ(g.score, -50);
  EXPECT_EQ(g.Label1.Caption, "50");
  EXPECT_TRUE(g.Timer1.Enabled);
  tick();
  EXPECT_EQ(g.Label1.Caption, "-50");
  EXPECT_EQ(g.Label2.Caption, "Плохо!");
}

TEST_F(CalmFieldTest, ThePlaneComesRoundAndDropsItsBombOverTheMiddle) {
  struct Case {
    float left, leftAfter;
    bool drops;
  };
  // The plane moves 60 to the left each tick. From -1155 it reaches -1215, past -1200, and comes
  // round at 42525, five outside widths. It drops a bomb only when it ends a tick between 3945 and
  // 3999: the bomb starts 600 to the right of the plane at Top 1080 and falls 100 in the same
  // tick.
  const Case cases[] = {
      {-1140, -1200, false},  // exactly its width beyond the edge: not yet round
      {-1155, 42525, false},  // five outside widths away
      {4005, 3945, true},     {4059, 3999, true},
      {3960, 3900, false},    {4060, 4000, false},
  };
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    g.Bomba.Visible = false;
    g.Samolot.Left = c.left;
    tick();
    EXPECT_EQ(g.Samolot.Left, c.leftAfter);
    EXPECT_EQ(g.Bomba.Visible, c.drops);
    if (c.drops) {
      EXPECT_EQ(g.Bomba.Top, 1180);  // dropped at 1080, fallen once already
      EXPECT_EQ(g.Bomba.Left, c.leftAfter + 600);
    }
  }
}

// From -480 the plane needs 12 ticks to reach -1200 and a 13th to come round. The bomb falls 100 a
// tick from 1180 to 5780, 46 ticks after the drop tick, so 47 counting both. After 729 ticks,
// 42525 − 729 × 60 = -1215 is past the edge, and the plane comes round again.
TEST_F(CalmFieldTest, OnePassOfThePlaneDropsOneBombThatFallsFortySevenTicks) {
  Form2& g = calm();
  g.Command1.Left = 20000;  // the bomb falls on open ground and play goes on
  g.Samolot.Left = -480;
  tick(12);
  EXPECT_EQ(g.Samolot.Left, -1200);
  tick();
  EXPECT_EQ(g.Samolot.Left, 42525);

  int drops = 0, dropTick = 0, landTick = 0;
  for (int t = 1; t <= 729; ++t) {
    parkAllBut(-1);
    const bool falling = g.Bomba.Visible;
    tick();
    if (!falling && g.Bomba.Visible) {
      ++drops;
      dropTick = t;
      EXPECT_EQ(g.Samolot.Left, 3945);
      EXPECT_EQ(g.Bomba.Left, 4545);
      EXPECT_EQ(g.Bomba.Top, 1180);
    }
    if (falling && !g.Bomba.Visible) {
      landTick = t;
      EXPECT_EQ(g.Bomba.Top, 5780);
    }
  }
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(landTick - dropTick + 1, 47);
  EXPECT_EQ(g.Samolot.Left, 42525);  // round again after 729 ticks
}

TEST_F(CalmFieldTest, TheBombHitsOnlyWhenItLandsOnTheHeater) {
  struct Case {
    float heaterLeft;
    bool hit;
  };
  // With the bomb at Left 4545, it hits only when the heater's Left lies strictly between 2745 and
  // 4545. A hit costs 100, starts tmrBoom and places every explosion frame at 4495.
  const Case cases[] = {{2745, false}, {2746, true}, {4544, true}, {4545, false}};
  Form2& g = calm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heaterLeft);
    g.score = 90;
    g.tmrBoom.Enabled = false;
    g.Command1.Left = c.heaterLeft;
    g.Bomba.Visible = true;
    g.Bomba.Left = 4545;
    g.Bomba.Top = 5680;
    tick();
    EXPECT_FALSE(g.Bomba.Visible);
    EXPECT_EQ(g.Bomba.Top, 5780);
    EXPECT_EQ(g.score, c.hit ? -10 : 90);
    EXPECT_EQ(g.tmrBoom.Enabled, c.hit);
    if (c.hit) {
      for (const auto& frame : g.Image2) EXPECT_EQ(frame.Left, 4495);
    }
  }

  g.Bomba.Visible = true;
  // A fall of 100 leaves it at 5760, short of the landing line at 5780.
  g.Bomba.Top = 5660;  // 5760 is not yet landed
  tick();
  EXPECT_TRUE(g.Bomba.Visible);
}

// A memory editor writes into one of the words the score is kept in; the next tick puts it back.
TEST_F(CalmFieldTest, ATickUndoesAnOutsideChangeOfTheScore) {
  // The score is kept in three words, none holding the plain float bits. Forging any one of them
  // leaves the value read unchanged, and the next tick restores all three words.
  Form2& g = calm();
  g.score = 77.25f;
  const std::uint32_t plain = std::bit_cast<std::uint32_t>(77.25f);
  std::uint32_t* words = g.score.storage();
  const std::array<std::uint32_t, 3> kept{words[0], words[1], words[2]};
  for (std::uint32_t word : kept) EXPECT_NE(word, plain);  // not to be found by its value

  const std::uint32_t forged[] = {std::bit_cast<std::uint32_t>(1.0e6f), 0, 0xFFFFFFFFu,
                                  kept[0] ^ 1u};
  for (int copy = 0; copy < 3; ++copy)
    for (std::uint32_t value : forged) {
      SCOPED_TRACE(testing::Message() << copy << ": " << value);
      words[copy] = value;
      EXPECT_EQ(g.score, 77.25f);
      tick();
      EXPECT_EQ((std::array<std::uint32_t, 3>{words[0], words[1], words[2]}), kept);
      EXPECT_EQ(g.Label1.Caption, "77.25");
    }
}

}  // namespace
