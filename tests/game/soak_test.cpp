#include <array>
#include <cmath>
#include <random>

#include "game/support.h"

namespace {

class SoakTest : public GameTest {
 protected:
  // Where a careful player keeps the heater: out of the way of a falling bomb, and under as many
  // clouds as it can reach, the low and falling ones counting most.
  static float carefulX(const Form2& g) {
    std::array<double, 8> worth{};
    for (int i = 0; i < 8; ++i)
      worth[i] = (g.riseSpeed[i] < 0 ? 2.0 : 1.0) * (g.Command2[i].Top / 6500.0 + 0.2);
    float bestX = 0;
    double bestWeight = -1;
    for (float left = -1020; left <= 7395; left += 120) {
      const forms::Control& bomb = g.Bomba;
      if (bomb.Visible && bomb.Left > left - 600 && bomb.Left < left + g.Command1.Width + 200)
        continue;
      double weight = 0;
      for (int i = 0; i < 8; ++i) {
        const forms::Control& cloud = g.Command2[i];
        if (cloud.Left > left - 400 && cloud.Left < left + g.Command1.Width) weight += worth[i];
      }
      if (weight > bestWeight) {
        bestWeight = weight;
        bestX = left + g.Command1.Width / 2;
      }
    }
    return bestX;
  }

  static bool finite(const forms::Control& c) {
    return std::isfinite(c.Left) && std::isfinite(c.Top);
  }
  static bool sound(const Form2& g) {
    bool ok = finite(g.Command1) && finite(g.Samolot) && finite(g.Bomba) && finite(g.Chelovec) &&
              finite(g.Image3) && std::isfinite(static_cast<float>(g.score));
    for (const auto& cloud : g.Command2) ok = ok && finite(cloud);
    for (const auto& frame : g.Image2) ok = ok && finite(frame);
    for (const auto& rise : g.riseSpeed) ok = ok && std::isfinite(rise.number());
    return ok;
  }
};

// An hour of play: a careful player with a restless hand, who now and then jerks the mouse
// anywhere, clicks, or opens the menu (which pauses play until the next click).
TEST_F(SoakTest, AnHourOfPlayKeepsTheFieldSound) {
  Form2& g = game();
  std::mt19937 player(20240601);
  std::uniform_int_distribution<int> chance(0, 999);
  std::uniform_real_distribution<float> anywhere(-1500, 9900);
  for (int step = 0; step < 60000; ++step) {
    const int roll = chance(player);
    if (roll < 600)
      act([&] { g.Form_MouseMove(0, 0, carefulX(g), 3000); });
    else if (roll < 620)
      act([&] { g.Form_MouseMove(1, 0, anywhere(player), 3000); });
    else if (roll < 630)
      act([&] { g.ResumePlay(); });
    else if (roll == 630)
      act([&] { g.game_Click(); });
    advance(60);
    ASSERT_TRUE(sound(g)) << "after " << step << " ticks";
  }
}

}  // namespace
