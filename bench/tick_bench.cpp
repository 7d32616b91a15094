#include <benchmark/benchmark.h>

#include <QImage>

#include "harness.h"

namespace {

// A game in full swing: the heater under the middle of the field, every cloud moving.
void warmUp(Form2& g) {
  g.Form_MouseMove(0, 0, 4200, 3000);
  for (int i = 0; i < 200; ++i) g.Timer1_Timer();
}

}  // namespace

// One step of the play field: the clouds, the score, the labels, the man, the plane and the bomb.
static void BM_Tick(benchmark::State& state) {
  TestWorld h;
  Form2& g = h.program.form2();
  warmUp(g);
  for (auto _ : state) g.Timer1_Timer();
  benchmark::DoNotOptimize(static_cast<float>(g.score));
}
BENCHMARK(BM_Tick);

// A tick as the player gets it: run as a handler, then the game window drawn again.
static void BM_TickWithRedraw(benchmark::State& state) {
  Harness h;
  h.desktop.dispatch([&] { h.program.form2().Visible = true; });
  Form2& g = h.program.form2();
  warmUp(g);
  FormCanvas* canvas = h.desktop.widgetFor(g)->canvas();
  QImage target(canvas->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    h.desktop.dispatch([&] { g.Timer1_Timer(); });
    canvas->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_TickWithRedraw)->Unit(benchmark::kMicrosecond);
