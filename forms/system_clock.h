#pragma once

#include "forms/ports.h"

namespace forms {

// The local time of day of this computer.
class SystemClock : public Clock {
 public:
  double timeOfDay() override;
  double secondsSinceMidnight() override;
};

}  // namespace forms
