#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/text.h"
#include "forms/text_file.h"
#include "game/support.h"
#include "saves/frame.h"

namespace {

// A folder of its own for the files one benchmark writes, removed afterwards.
struct BenchFolder {
  BenchFolder() {
    static int count = 0;
    path = std::filesystem::temp_directory_path() /
           ("vaskolim-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(path);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// Frame n of a recording in which everything moves.
saves::Frame movingFrame(int n) {
  saves::Frame frame;
  for (int i = 0; i < 8; ++i)
    frame.clouds[i] = {static_cast<float>((500 * i + 37 * n) % 8505),
                       static_cast<float>((6000 + 131 * n + i) % 6495)};
  frame.heaterLeft = static_cast<float>(n % 8415 - 1020);
  frame.manLeft = 2345.5f;
  frame.manTop = static_cast<float>(50 * n % 6495);
  frame.manVisible = n % 3 == 0;
  frame.planeLeft = static_cast<float>(42525 - 150 * (n % 290));
  frame.bombVisible = n % 2 == 1;
  frame.bombTop = static_cast<float>(1080 + 70 * (n % 80));
  frame.score = forms::formatSingle(90.012f + static_cast<float>(n % 1000));
  return frame;
}

void writeRecording(const std::filesystem::path& path, int frames) {
  forms::TextWriter file;
  file.open(path, forms::TextWriter::Mode::Output);
  file.writeLine(saves::RecordHeader);
  for (int n = 0; n < frames; ++n)
    for (const auto& line : saves::frameLines(movingFrame(n))) file.writeLine(line);
  file.writeLine(saves::RecordTrailer);
  file.close();
}

// The resident memory of the process now, in kilobytes.
long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

// One tmrRec event's work on the file: the frame's 24 lines, flushed to the system whole.
static void BM_WriteFrame(benchmark::State& state) {
  BenchFolder folder;
  const auto path = folder.path / "Record.rec";
  forms::TextWriter file;
  file.open(path, forms::TextWriter::Mode::Output);
  const saves::Frame frame = movingFrame(7);
  std::int64_t written = 0;
  for (auto _ : state) {
    for (const auto& line : saves::frameLines(frame)) file.writeLine(line);
    file.flush();
    if (++written % 100000 == 0) {  // keep the file small
      state.PauseTiming();
      file.open(path, forms::TextWriter::Mode::Output);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteFrame)->Unit(benchmark::kMicrosecond);

// One tmrPlay event's work on the file: 24 lines read and converted.
static void BM_ReadFrame(benchmark::State& state) {
  BenchFolder folder;
  const auto path = folder.path / "Record.rec";
  constexpr int Frames = 10000;
  writeRecording(path, Frames);
  forms::TextReader file;
  const saves::LineSource fromFile = [&] { return file.readLine(); };
  int left = 0;
  saves::Frame frame;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      file.open(path);
      file.readLine();  // the header
      left = Frames;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(saves::readFrame(fromFile, frame));
    --left;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadFrame)->Unit(benchmark::kMicrosecond);

// A whole recording played back in the game window in virtual time: an hour is 60,000 frames.
// The reader holds one line at a time, so the resident memory stays where it was however long
// the recording is; rss_growth_kB is the most it rose above its level before the playback.
static void BM_PlayBackRecording(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  BenchFolder folder;
  writeRecording(folder.path / "Record.rec", frames);
  long growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forms::Scheduler scheduler;
    RecordingMessages messages;
    VirtualClock clock{scheduler};
    ScriptedRandom random;
    RecordingEnding ending;
    Program program{{scheduler, messages, clock, random, ending, folder.path}};
    Form2& game = program.form2();
    const long before = residentKb();
    state.ResumeTiming();

    scheduler.run([&] { game.BeginPlay_Click(); });
    for (int done = 0; done <= frames; done += 1000) {
      scheduler.advance(60 * 1000);
      state.PauseTiming();
      growth = std::max(growth, residentKb() - before);
      state.ResumeTiming();
    }
    // Play goes on after the playback, so later messages may follow; the end comes once.
    const auto texts = messages.texts();
    if (std::count(texts.begin(), texts.end(), "Конец записи!") != 1) {
      state.SkipWithError("the playback did not end once at its trailer");
      break;
    }
  }
  state.counters["frames"] = frames;
  state.counters["rss_growth_kB"] = static_cast<double>(growth);
  state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_PlayBackRecording)
    ->Arg(6000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
