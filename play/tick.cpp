#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "forms/text.h"
#include "play/form2.h"

namespace {

using forms::Variant;

// Positions are single floats; every move is worked out in double and stored back.
float moved(float position, double by) { return static_cast<float>(position + by); }

void addToScore(GuardedScore& score, double points) {
  score = static_cast<float>(static_cast<double>(score) + points);
}

// A rising speed is always a whole number; it stays exact as long as it fits.
Variant wholeSpeed(double value) {
  if (std::fabs(value) < 9.0e18) return Variant(static_cast<std::int64_t>(value));
  return Variant(value);
}

}  // namespace

void Form2::Timer1_Timer() {
  score.repair();

  // Clouds, one after another, each completely before the next.
  const int last = cloudLast;
  for (loopIndex = 0; loopIndex <= last; ++loopIndex) {
    forms::Control& cloud = Command2[loopIndex];
    Variant& r = riseSpeed[loopIndex];
    std::int16_t& d = driftSpeed[loopIndex];

    // Drift decays towards zero; the two tests are separate, so an odd drift settles at +1.
    if (d > 0) d = static_cast<std::int16_t>(d - 2);
    if (d < 0) d = static_cast<std::int16_t>(d + 2);

    r = r - 1;  // gravity
    cloud.Top = moved(cloud.Top, -r.number());
    cloud.Left = moved(cloud.Left, d);

    // The field wraps from side to side at the window's outside width.
    if (cloud.Left <= -cloud.Width)
      cloud.Left = Width;
    else if (cloud.Left >= Width)
      cloud.Left = -cloud.Width;

    // Once per lift and once per gust: level 3 weighs the cloud down, level 5 and the sandbox
    // help it up.
    auto levelRule = [&] {
      if (level == 3) r = r - 1;
      if (level > 4) r = r + 1;
    };

    // The heater lifts whatever lies above it, at any height.
    const double heaterLeft = Command1.Left;
    if (cloud.Left > heaterLeft - 400 && cloud.Left < heaterLeft + Command1.Width) {
      addToScore(score, 0.004);
      r = r + 6;
      levelRule();
    }

    // The gust band pushes whatever lies level with it, anywhere across the field. The drift
    // holds at the top of its range rather than wrap round to a gale to the left.
    const double bandTop = Image3.Top;
    if (cloud.Top > bandTop - 400 && cloud.Top < bandTop + Image3.Height) {
      addToScore(score, 0.005);
      d = static_cast<std::int16_t>(std::min<int>(d + 6, std::numeric_limits<std::int16_t>::max()));
      levelRule();
    }

    // The generator at the top: the harder the strike, the more energy.
    if (cloud.Top < 241) {
      cloud.Top = 240;
      r = -r;
      addToScore(score, -r.number() / 390.0);
    }

    // The ground costs a point and throws the cloud up again somewhere else.
    if (cloud.Top > 6500) {
      cloud.Top = 6500;
      addToScore(score, -1);
      const double speed = r.number();
      r = wholeSpeed(std::floor(speed - speed * 1.3) + 10);
      cloud.Left = static_cast<float>(
          std::floor(ports.random.next() * (static_cast<double>(Width) - cloud.Width)));
    }
  }

  if (score < 0) {
    Label2.Caption = "Плохо!";
    Label2.Visible = true;
    Timer1.Enabled = false;
  } else if (score > 100) {
    AdvanceLevel();
  }

  Label1.Caption = forms::formatSingle(score);
  Label4.Caption = forms::formatElapsed(ports.clock.timeOfDay() - startTime);

  // The man falls whether he is shown or not; he counts only when he lands wholly on the heater.
  Chelovec.Top = moved(Chelovec.Top, 50);
  if (Chelovec.Top > 5880 && Chelovec.Left > Command1.Left &&
      Chelovec.Left < static_cast<double>(Command1.Left) + Command1.Width - Chelovec.Width &&
      Chelovec.Visible) {
    Chelovec.Visible = false;
    addToScore(score, 5);
  }
  if (Chelovec.Top > 6360) {
    Chelovec.Visible = false;
    Chelovec.Top = 0;
    Chelovec.Left =
        static_cast<float>(ports.random.next() * static_cast<double>(ScaleWidth) - Chelovec.Width);
  }

  // The plane comes round again far to the right and drops its bomb over the middle.
  Samolot.Left = moved(Samolot.Left, -60);
  if (Samolot.Left < -Samolot.Width) Samolot.Left = static_cast<float>(5.0 * Width);
  if (Samolot.Left > 3900 && Samolot.Left < 4000) {
    Bomba.Visible = true;
    Bomba.Top = 1080;
    Bomba.Left = static_cast<float>(static_cast<double>(Samolot.Left) + Samolot.Width / 2.0);
  }

  if (Bomba.Visible) {
    Bomba.Top = moved(Bomba.Top, 100);
    if (Bomba.Top > 5760) {
      if (Bomba.Left > Command1.Left &&
          Bomba.Left < static_cast<double>(Command1.Left) + Command1.Width - Bomba.Width / 2.0) {
        addToScore(score, -100);
        Boom();
      }
      Bomba.Visible = false;
    }
  }
}
