#include "forms/scheduler.h"

#include <algorithm>

namespace forms {

Scheduler::Scheduler(std::function<Ms()> clock) : clock_(std::move(clock)) {}

Scheduler::Ms Scheduler::now() const { return clock_ ? clock_() : virtualNow_; }

bool Scheduler::run(const std::function<void()>& handler) {
  if (depth_ > 0 || stopped_) return false;
  ++depth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  handler();
  if (afterHandler) afterHandler();
  return true;
}

void Scheduler::advance(Ms ms) {
  const Ms target = virtualNow_ + ms;
  if (depth_ == 0) {
    while (Timer* timer = earliestDue(target)) {
      if (stopped_) break;
      const Ms due = timer->due_;
      virtualNow_ = std::max(virtualNow_, due);
      fire(*timer, due);
    }
  }
  virtualNow_ = std::max(virtualNow_, target);
}

void Scheduler::fireDue() {
  if (depth_ > 0 || stopped_) return;
  const Ms moment = now();
  // Each timer due now fires once, in order of due time.
  std::vector<Timer*> due;
  for (Timer* timer : timers_)
    if (timer->Enabled && timer->due_ <= moment) due.push_back(timer);
  std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
  for (Timer* timer : due) {
    if (stopped_) break;
    // An earlier handler may have switched it off, removed it, or switched it off and on again.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    if (timer->Enabled && timer->due_ <= moment) fire(*timer, timer->due_);
  }
}

std::optional<Scheduler::Ms> Scheduler::nextDue() const {
  std::optional<Ms> next;
  for (const Timer* timer : timers_)
    if (timer->Enabled && (!next || timer->due_ < *next)) next = timer->due_;
  return next;
}

void Scheduler::fire(Timer& timer, Ms due) {
  // The next due moment is set before the handler runs, so that a handler that switches its own
  // timer off and on again restarts the count from now.
  const Ms current = now();
  Ms next = due + timer.Interval;
  if (next <= current) next = current + timer.Interval;  // late: once, then on from now
  timer.due_ = std::max<Ms>(next, current + 1);
  Timer* self = &timer;
  run([self] {
    if (self->onTimer) self->onTimer();
  });
}

Timer* Scheduler::earliestDue(Ms limit) const {
  Timer* best = nullptr;
  for (Timer* timer : timers_)
    if (timer->Enabled && timer->due_ <= limit && (!best || timer->due_ < best->due_)) best = timer;
  return best;
}

void Scheduler::attach(Timer& timer) { timers_.push_back(&timer); }

void Scheduler::detach(Timer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

void Scheduler::switched(Timer& timer, bool on) {
  if (on) timer.due_ = now() + timer.Interval;
}

Timer::Switch& Timer::Switch::operator=(bool on) {
  if (on != on_) {
    on_ = on;
    owner_.scheduler_.switched(owner_, on);
  }
  return *this;
}

Timer::Timer(Scheduler& scheduler, int interval, bool enabled, std::function<void()> handler)
    : Interval(interval), onTimer(std::move(handler)), scheduler_(scheduler) {
  scheduler_.attach(*this);
  Enabled = enabled;
}

Timer::~Timer() { scheduler_.detach(*this); }

}  // namespace forms
