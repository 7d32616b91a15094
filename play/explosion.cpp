#include "play/form2.h"

// A bomb on the heater: the four frames of the blast gather at the bomb and play from the first.
void Form2::Boom() {
  tmrBoom.Enabled = true;
  for (loopIndex = 0; loopIndex <= 3; ++loopIndex)
    Image2[loopIndex].Left = static_cast<float>(static_cast<double>(Bomba.Left) - 50);
  blastFrame = 0;
}

// One frame at a time; after the last one the blast is gone.
void Form2::tmrBoom_Timer() {
  for (loopIndex = 0; loopIndex <= 3; ++loopIndex) Image2[loopIndex].Visible = false;
  if (blastFrame < 4) {
    Image2[blastFrame].Visible = true;
    blastFrame = blastFrame + 1;
  } else {
    tmrBoom.Enabled = false;
  }
}
