/*
 * Reads the wall clock, turns its whole seconds into local hours, minutes and seconds, and adds
 * back the part below a second; timeOfDay divides that by 86400.
 */
#include "forms/system_clock.h"

#include <chrono>
#include <ctime>

namespace forms {

double SystemClock::secondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction =
      duration<double>(now - system_clock::from_time_t(whole)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double SystemClock::timeOfDay() { return secondsSinceMidnight() / 86400.0; }

}  // namespace forms
