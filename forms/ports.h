#pragma once

#include <filesystem>
#include <string>

namespace forms {

class Scheduler;

// The modal message box with an OK button only. show() returns when the player presses OK.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(const std::string& text, const std::string& title) = 0;
};

// The time of day.
class Clock {
 public:
  virtual ~Clock() = default;
  // The current time of day as a fraction of a day: 0 at midnight, 0.5 at noon.
  virtual double timeOfDay() = 0;
  // The seconds since midnight, with their fraction.
  virtual double secondsSinceMidnight() = 0;
};

// The program's one generator of uniform random numbers.
class Random {
 public:
  virtual ~Random() = default;
  // The next number from [0, 1).
  virtual double next() = 0;
  // Mixes a number into the generator's state. Seeding again with the same number never puts
  // the generator back into a state fixed by that number.
  virtual void seed(double number) = 0;
};

// The end of the program.
class Ending {
 public:
  virtual ~Ending() = default;
  virtual void end() = 0;
};

// Everything the game needs of the world outside it.
struct Ports {
  Scheduler& scheduler;
  MessageBox& messages;
  Clock& clock;
  Random& random;
  Ending& ending;
  std::filesystem::path folder;  // the working folder of Save.sav and Record.rec
};

}  // namespace forms
