#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Timer;

// Fires every enabled timer of every window, one handler at a time.
//
// In tests the time is virtual and moves only by advance(); in the app the desktop passes a
// real clock and calls fireDue() when the next timer comes due. Rules:
// - enabling a disabled timer starts its count afresh; enabling an enabled one changes nothing;
// - a timer that comes due late fires once, never in a burst;
// - no handler starts while another one runs (a message box inside a handler holds every
//   timer until it closes; what came due meanwhile fires once afterwards).
class Scheduler {
 public:
  using Ms = std::int64_t;

  // Without a clock the time is virtual and starts at 0.
  explicit Scheduler(std::function<Ms()> clock = {});

  Ms now() const;

  // Runs a handler unless another one is running or the program has ended. After the outermost
  // handler returns, afterHandler runs (the desktop draws again there). Returns whether it ran.
  bool run(const std::function<void()>& handler);
  bool busy() const { return depth_ > 0; }

  // Virtual time: moves the clock forward by ms, firing each timer as it comes due, in order of
  // due time and, at the same moment, in order of creation. Called while a handler runs (from a
  // test's message box), it only moves the clock.
  void advance(Ms ms);

  // Real time: fires every timer that is due now, each at most once.
  void fireDue();

  // The moment the next enabled timer comes due, if any.
  std::optional<Ms> nextDue() const;

  // The program has ended: no handler ever runs again.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

  // Called after the outermost handler returns (the desktop draws again and re-arms its clock).
  std::function<void()> afterHandler;

 private:
  friend class Timer;
  void attach(Timer& timer);
  void detach(Timer& timer);
  void switched(Timer& timer, bool on);
  void fire(Timer& timer, Ms due);
  Timer* earliestDue(Ms limit) const;

  std::function<Ms()> clock_;
  Ms virtualNow_ = 0;
  int depth_ = 0;
  bool stopped_ = false;
  std::vector<Timer*> timers_;  // in order of creation
};

// A window timer: Interval in milliseconds and an Enabled switch, owned by its window.
class Timer {
 public:
  // Enabled reads and assigns like a plain truth value; assigning tells the scheduler.
  class Switch {
   public:
    Switch& operator=(bool on);
    operator bool() const { return on_; }  // NOLINT(google-explicit-constructor)

   private:
    friend class Timer;
    explicit Switch(Timer& owner) : owner_(owner) {}
    Timer& owner_;
    bool on_ = false;
  };

  Timer(Scheduler& scheduler, int interval, bool enabled, std::function<void()> onTimer = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval;
  Switch Enabled{*this};
  std::function<void()> onTimer;

  Scheduler::Ms due() const { return due_; }

 private:
  friend class Scheduler;
  Scheduler& scheduler_;
  Scheduler::Ms due_ = 0;
};

}  // namespace forms
