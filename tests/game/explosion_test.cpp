#include "game/calm_field.h"

namespace {

class ExplosionTest : public CalmFieldTest {
 protected:
  // The frame shown now, or -1 for none; more than one shown fails.
  int frameShown(const Form2& g) {
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (g.Image2[i].Visible) {
        EXPECT_EQ(shown, -1) << "two frames at once";
        shown = i;
      }
    return shown;
  }
  void advanceTo(forms::Scheduler::Ms moment) { advance(moment - scheduler.now()); }
};

// A bomb on the heater takes the score below zero: the next tick loses, the blast plays on.
TEST_F(ExplosionTest, TheBlastShowsItsFourFramesOneAfterAnotherAtTheBomb) {
  Form2& g = calm();
  g.score = 50;
  g.Bomba.Visible = true;
  g.Bomba.Left = 4545;
  g.Bomba.Top = 5680;
  tick();  // the hit, at 60 ms
  const auto boom = scheduler.now();
  ASSERT_TRUE(g.tmrBoom.Enabled);

  struct Moment {
    int after;  // ms after the hit
    int frame;
  };
  const Moment timeline[] = {{79, -1}, {80, 0}, {159, 0}, {160, 1}, {240, 2}, {320, 3}, {399, 3},
                             {400, -1}};
  for (const Moment& m : timeline) {
    advanceTo(boom + m.after);
    EXPECT_EQ(frameShown(g), m.frame) << m.after << " ms";
  }
  EXPECT_FALSE(g.tmrBoom.Enabled);
  EXPECT_FALSE(g.Timer1.Enabled);

  const float tops[] = {5760, 5760, 5760, 5880};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.Image2[i].Left, 4495);
    EXPECT_EQ(g.Image2[i].Top, tops[i]);
  }
}

TEST_F(ExplosionTest, ASecondBlastStartsAgainAtTheFirstFrame) {
  Form2& g = calm();
  g.Timer1.Enabled = false;
  act([&] { g.Boom(); });
  advance(160);
  EXPECT_EQ(frameShown(g), 1);
  g.Bomba.Left = 1000;
  act([&] { g.Boom(); });
  EXPECT_EQ(g.Image2[1].Left, 950);
  advance(80);
  EXPECT_EQ(frameShown(g), 0);
  advance(320);
  EXPECT_EQ(frameShown(g), -1);
  EXPECT_FALSE(g.tmrBoom.Enabled);
}

}  // namespace
