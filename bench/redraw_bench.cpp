#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "desktop/desktop.h"
#include "desktop/form_widget.h"
#include "game/ports_support.h"
#include "play/form2.h"

namespace {

// The program with its real desktop under the offscreen platform.
struct Harness : TestWorld {
  Desktop desktop{program};
};

}  // namespace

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
