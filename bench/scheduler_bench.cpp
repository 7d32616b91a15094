#include <benchmark/benchmark.h>

#include "forms/scheduler.h"

// One dispatch: the scheduler finds the due timer among the game window's seven and runs it.
static void BM_SchedulerDispatch(benchmark::State& state) {
  forms::Scheduler scheduler;
  int fired = 0;
  forms::Timer tick(scheduler, 60, true, [&] { ++fired; });
  forms::Timer events(scheduler, 3000, true, [&] { ++fired; });
  forms::Timer credits(scheduler, 4000, false, [] {});
  forms::Timer storm(scheduler, 70, false, [] {});
  forms::Timer boom(scheduler, 80, false, [] {});
  forms::Timer rec(scheduler, 60, false, [] {});
  forms::Timer play(scheduler, 60, false, [] {});
  for (auto _ : state) scheduler.advance(60);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_SchedulerDispatch);
