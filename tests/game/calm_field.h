#pragma once

#include "game/support.h"

// The game window with a calm field, so that one cloud, the man, the plane or the bomb can be
// studied alone: the events timer is off, the heater and the gust band stay at their design
// places (Left 3360 and Top 7560), every cloud hangs still at Left 600, Top 300 (left of the
// heater's reach, below the ceiling, above a gust band placed as high as Top 1000), the plane
// waits far to the right and the man is hidden at the top.
class CalmFieldTest : public GameTest {
 protected:
  static constexpr float parkedLeft = 600, parkedTop = 300;

  Form2& calm() {
    Form2& g = game();
    g.Timer2.Enabled = false;
    for (int i = 0; i < 8; ++i) park(i);
    g.Samolot.Left = 30000;
    g.Chelovec.Visible = false;
    g.Chelovec.Top = 0;
    return g;
  }

  // A parked cloud does not move in the next tick: gravity takes its rise of 1 to 0.
  void park(int i) { cloud(i, parkedLeft, parkedTop, 1, 0); }
  void parkAllBut(int studied) {
    for (int i = 0; i < 8; ++i)
      if (i != studied) park(i);
  }

  void cloud(int i, float left, float top, forms::Variant rise, std::int16_t drift) {
    Form2& g = game();
    g.Command2[i].Left = left;
    g.Command2[i].Top = top;
    g.riseSpeed[i] = rise;
    g.driftSpeed[i] = drift;
  }

  // One tick of play, or n of them, in virtual time.
  void tick(int n = 1) { advance(60 * n); }
};
