#include <cstdint>

#include "forms/text.h"
#include "play/form2.h"

// Every 3 s: a new place for the gust band, a chance for the falling man to show up, and the
// sandbox level while the level name says so.
void Form2::Timer2_Timer() {
  // Always the same number, but the generator mixes it in and goes on: the band and the draw
  // still differ from one firing to the next.
  ports.random.seed(startTime);

  // Anywhere from the top of the field to five window heights down; most places lie below the
  // field, where the band reaches no cloud until it jumps again.
  const double bandAt = ports.random.next();
  Image3.Top = static_cast<float>(bandAt * static_cast<double>(Height) * 5.0);

  // 0 to 5, the ends half as likely as the rest; only a 5 shows the man, wherever his unseen
  // fall has brought him.
  loopIndex = static_cast<std::int16_t>(forms::roundHalfEven(ports.random.next() * 5.0));
  if (loopIndex == 5) Chelovec.Visible = true;

  if (Label3.Caption == "Песочница") level = sandboxLevel;
}

// The storm of the wind mission: every cloud is driven to the right, whatever slowed it since.
void Form2::Timer5_Timer() {
  for (loopIndex = 0; loopIndex <= 7; ++loopIndex) driftSpeed[loopIndex] = 140;
}
