#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "harness.h"

// One full redraw of the game window: background, sprites and labels.
static void BM_RedrawGameWindow(benchmark::State& state) {
  Harness h;
  h.desktop.dispatch([&] { h.program.form2().Visible = true; });
  FormCanvas* canvas = h.desktop.widgetFor(h.program.form2())->canvas();
  QImage target(canvas->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    canvas->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_RedrawGameWindow)->Unit(benchmark::kMicrosecond);
