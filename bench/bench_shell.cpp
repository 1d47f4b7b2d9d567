// The main program's own costs: start to the first Form 1040 page, saving and loading a return
// with every part present, the load dialog's list of 2,000 returns, and the hand-off around a
// child that does nothing.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "forms/form_engine.h"
#include "records/records.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "shell/dialogs.h"
#include "shell/handoff.h"
#include "shell/return_file.h"
#include "shell/shell.h"
#include "taxcalc/taxcalc.h"
#include "tests/support/harness.h"
#include "tests/support/record_fixture.h"

namespace {

// Each benchmark works in a scratch folder of its own.
struct Scratch {
  std::string home, dir;
  Scratch(const char* name) {
    char cwd[PATH_MAX];
    home = getcwd(cwd, sizeof cwd) ? cwd : ".";
    dir = home + "/scratch_bench_shell_" + name + "_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    if (chdir(dir.c_str()) != 0) std::perror("chdir");
  }
  ~Scratch() {
    if (chdir(home.c_str()) == 0) std::filesystem::remove_all(dir);
  }
};

void fill_everything() {
  std::memset(&form_return, 'a', sizeof form_return);
  form_clean_record(form_return);
  form_active_2106 = form_active_3903 = form_active_4684 = form_active_2441 = 1;
  tst_write_file("schc.x", fixture_bytes(fixture_record<SchPartC>({{"@0", "C"}})));
  tst_write_file("schd.x", fixture_bytes(fixture_record<SchPartD>({{"@0", "D"}})));
  tst_write_file("sche.x", fixture_bytes(fixture_record<SchPartE>({{"@0", "E"}})));
}

// Program start until the first Form 1040 page waits for its first key.
void BM_StartToFirstPage(benchmark::State& state) {
  Scratch scratch("start");
  for (auto _ : state) {
    tst_reset();
    std::memset(&form_return, 0, sizeof form_return);
    form_page = 0;
    tst_run([] { menu_main(); });
  }
}
BENCHMARK(BM_StartToFirstPage)->Unit(benchmark::kMillisecond);

void BM_SaveFullReturn(benchmark::State& state) {
  Scratch scratch("save");
  tst_reset();
  fill_everything();
  for (auto _ : state) {
    if (ret_save("FULL.X92", RET_RETURN_FILE) != RET_SAVE_OK) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveFullReturn)->Unit(benchmark::kMillisecond);

void BM_LoadFullReturn(benchmark::State& state) {
  Scratch scratch("load");
  tst_reset();
  fill_everything();
  if (ret_save("FULL.X92", RET_RETURN_FILE) != RET_SAVE_OK) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (ret_load("FULL.X92") != RET_LOAD_OK) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadFullReturn)->Unit(benchmark::kMillisecond);

// The load dialog in a folder of 2,000 returns, until its list waits for the first key (Esc then
// leaves it). The list must be there within 50 ms.
void BM_LoadDialogListOf2000Returns(benchmark::State& state) {
  Scratch scratch("pick");
  char name[16];
  for (int i = 0; i < 2000; i++) {
    std::snprintf(name, sizeof name, "R%d.X92", i);
    tst_write_file(name, {'x'});
  }
  tst_reset();
  win_video_init();
  win_init_base();
  win_load_rect();
  double worst = 0;
  for (auto _ : state) {
    pc_test_queue_text("\x1b");
    auto start = std::chrono::steady_clock::now();
    menu_load_return();
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > worst) worst = ms;
  }
  state.counters["worst_ms"] = worst;
  if (worst > 50) state.SkipWithError("the list of 2,000 returns took more than 50 ms");
}
BENCHMARK(BM_LoadDialogListOf2000Returns)->Unit(benchmark::kMillisecond);

// A schedules run whose child cannot be found: everything of the hand-off but the child.
void BM_HandOffWithoutChild(benchmark::State& state) {
  Scratch scratch("handoff");
  tst_reset();
  win_video_init();
  win_init_base();
  win_load_rect();
  for (auto _ : state) {
    std::snprintf(form_return.request_code, sizeof form_return.request_code, "97");
    pc_test_queue_text(" ");  // the error-code box
    menu_schedules_run();
  }
}
BENCHMARK(BM_HandOffWithoutChild)->Unit(benchmark::kMillisecond);

// A schedules run around a child that ends at once (/bin/true): the hand-off and the start of a
// process.
void BM_HandOffWithEmptyChild(benchmark::State& state) {
  Scratch scratch("child");
  tst_reset();
  win_video_init();
  win_init_base();
  win_load_rect();
  std::filesystem::copy_file("/bin/true", "annex.exe");
  for (auto _ : state) {
    std::snprintf(form_return.request_code, sizeof form_return.request_code, "97");
    menu_schedules_run();
  }
}
BENCHMARK(BM_HandOffWithEmptyChild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
