#pragma once

// The test ports of the game, free of any test framework so that fuzzers can use them too.

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/ports.h"
#include "forms/random.h"
#include "forms/scheduler.h"
#include "windows/program.h"

// A message box that records what it shows and answers OK at once, or after whileOpen ran.
class RecordingMessages : public forms::MessageBox {
 public:
  struct Shown {
    std::string text, title;
  };
  void show(const std::string& text, const std::string& title) override {
    shown.push_back({text, title});
    if (whileOpen) whileOpen(text);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& s : shown) all.push_back(s.text);
    return all;
  }
  std::vector<Shown> shown;
  std::function<void(const std::string&)> whileOpen;
};

// Random numbers from a script; when the script runs out, a fixed-seed generator goes on.
class ScriptedRandom : public forms::Random {
 public:
  double next() override {
    if (script.empty()) return fallback.next();
    const double r = script.front();
    script.pop_front();
    return r;
  }
  void seed(double number) override {
    seeds.push_back(number);
    fallback.seed(number);
  }
  std::deque<double> script;
  std::vector<double> seeds;
  forms::Generator fallback{42};
};

// The time of day: a fixed start plus the scheduler's virtual time, unless held still.
class VirtualClock : public forms::Clock {
 public:
  explicit VirtualClock(forms::Scheduler& scheduler) : scheduler_(scheduler) {}
  double secondsSinceMidnight() override {
    if (held) return *held;
    double s = startSeconds + static_cast<double>(scheduler_.now()) / 1000.0;
    while (s >= 86400) s -= 86400;
    return s;
  }
  double timeOfDay() override { return secondsSinceMidnight() / 86400.0; }
  double startSeconds = 12 * 3600;   // noon
  std::optional<double> held;        // a clock reading that does not move

 private:
  forms::Scheduler& scheduler_;
};

class RecordingEnding : public forms::Ending {
 public:
  void end() override { ++ends; }
  int ends = 0;
};

// A fresh working folder for each test.
class TempFolder {
 public:
  TempFolder() {
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("vaskolim-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The test ports and the program they serve, with the game window's working folder a fresh one.
// The scheduler's time is virtual unless a clock is given.
struct TestWorld {
  explicit TestWorld(std::function<forms::Scheduler::Ms()> realClock = {})
      : scheduler(std::move(realClock)) {}

  forms::Scheduler scheduler;
  RecordingMessages messages;
  VirtualClock clock{scheduler};
  ScriptedRandom random;
  RecordingEnding ending;
  TempFolder folder;
  Program program{{scheduler, messages, clock, random, ending, folder.path()}};
};
