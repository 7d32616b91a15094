/*
 * Tests forms::Scheduler and its Timers, mostly on a simulated clock that advance moves and once
 * on a clock given as a function and read by fireDue. Timers due at the same moment fire in the
 * order they were created, and one handler runs to its end before another starts. An overdue timer
 * fires once, and stop ends all firing.
 */
#include "forms/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::Scheduler;
using forms::Timer;

class SchedulerTest : public ::testing::Test {
 protected:
  Scheduler scheduler;
  std::vector<std::string> fired;
  std::function<void()> note(std::string name) {
    // Logs the timer's name with the scheduler's time at firing, as "a@60".
    return [this, name] { fired.push_back(name + "@" + std::to_string(scheduler.now())); };
  }
};

TEST_F(SchedulerTest, FiresEachTimerAtItsIntervalInOrderOfCreation) {
  Timer a(scheduler, 60, true, note("a"));
  Timer b(scheduler, 80, true, note("b"));
  // c starts disabled and never fires; at 240 both a and b are due, and a, created first, fires
  // first.
  Timer c(scheduler, 60, false, note("c"));
  scheduler.advance(240);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@60", "b@80", "a@120", "b@160", "a@180",
                                             "a@240", "b@240"}));
}

TEST_F(SchedulerTest, EnablingRestartsTheCountOnlyWhenOff) {
  Timer a(scheduler, 100, true, note("a"));
  scheduler.advance(70);
  a.Enabled = true;  // already on: changes nothing
  scheduler.advance(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@100"}));
  scheduler.advance(50);
  a.Enabled = false;
  a.Enabled = true;  // off and on again: a fresh count from 150
  scheduler.advance(150);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@100", "a@250"}));
}

TEST_F(SchedulerTest, NoHandlerStartsWhileAnotherRunsAndALateTimerFiresOnce) {
  Timer tick(scheduler, 60, true, note("tick"));
  bool open = false;
  Timer box(scheduler, 100, false);
  // Inside this handler, advance moves time a second without firing tick, and run refuses the
  // click; box turns itself off, so it fires only once.
  box.onTimer = [&] {
    box.Enabled = false;
    fired.push_back("box@" + std::to_string(scheduler.now()));
    open = true;
    scheduler.advance(1000);  // the player reads the message for a second
    EXPECT_FALSE(scheduler.run([&] { fired.push_back("click"); }));
    open = false;
  };
  box.Enabled = true;
  scheduler.advance(1200);
  // The tick came due many times behind the box and fired once after it, then on from there.
  EXPECT_EQ(fired, (std::vector<std::string>{"tick@60", "box@100", "tick@1100", "tick@1160"}));
  EXPECT_FALSE(open);
}

TEST_F(SchedulerTest, RealTimeFiresEachDueTimerOnce) {
  Scheduler::Ms now = 0;
  Scheduler real([&] { return now; });
  int ticks = 0;
  Timer tick(real, 60, true, [&] { ++ticks; });
  now = 65;
  real.fireDue();
  EXPECT_EQ(ticks, 1);
  // At 65 the next firing stays on the 60 ms steps at 120; after the call at 1000, long overdue,
  // the timer fires once and counts afresh to 1060.
  EXPECT_EQ(real.nextDue(), 120);
  now = 1000;  // very late
  real.fireDue();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(real.nextDue(), 1060);
}

TEST_F(SchedulerTest, NothingRunsAfterTheProgramEnds) {
  int ticks = 0;
  Timer tick(scheduler, 60, true, [&] {
    // A stop from inside the second tick ends all firing: no third tick comes in 600 ms, and run
    // returns false afterwards.
    if (++ticks == 2) scheduler.stop();
  });
  scheduler.advance(600);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(scheduler.run([] {}));
}

}  // namespace
