// The main program's own costs: start to the first Form 1040 page, saving and loading a return
// with every part present, the load dialog's list of 2,000 returns, and the hand-off around a
// child that does nothing; start, save and print in a folder of 20,000 other files, with the
// syncs to disk and the readings of the folder they make (the schedules program's included).
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// A folder that holds n files of the user's besides the system's.
void fill_folder(int n) {
  char name[16];
  for (int i = 0; i < n; i++) {
    std::snprintf(name, sizeof name, "U%05d.DAT", i);
    tst_write_file(name, "u");
  }
}

// A test tool in place of a child program.
void install_tool(const char* tool, const char* as) {
  std::filesystem::copy_file(std::string(TAXDESK_TEST_TOOLS) + "/" + tool, as,
                             std::filesystem::copy_options::overwrite_existing);
  chmod(as, 0755);
}

// The syncs and folder readings of this program and of the schedules program (annexkill logs
// its own as it ends), counted from here.
struct Costs {
  int syncs = pc_test_syncs(), reads = pc_test_folder_reads();
  void add_to(double* syncs_total, double* reads_total) const {
    int child_syncs = 0, child_reads = 0;
    std::ifstream log("annexkill.log");
    for (std::string line; std::getline(log, line);)
      std::sscanf(line.c_str(), "ended after %*d changes, %d syncs, %d folder reads", &child_syncs,
                  &child_reads);
    std::remove("annexkill.log");
    *syncs_total += pc_test_syncs() - syncs + child_syncs;
    *reads_total += pc_test_folder_reads() - reads + child_reads;
  }
};

void report_costs(benchmark::State& state, double syncs, double reads) {
  state.counters["syncs"] = benchmark::Counter(syncs, benchmark::Counter::kAvgIterations);
  state.counters["folder_reads"] = benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
}

// Program start until the first Form 1040 page waits for its first key, among the given number of
// other files.
void BM_StartToFirstPage(benchmark::State& state) {
  Scratch scratch("start");
  fill_folder(static_cast<int>(state.range(0)));
  double syncs = 0, reads = 0;
  for (auto _ : state) {
    tst_reset();
    std::memset(&form_return, 0, sizeof form_return);
    form_page = 0;
    Costs costs;
    tst_run([] { menu_main(); });
    costs.add_to(&syncs, &reads);
  }
  report_costs(state, syncs, reads);
}
BENCHMARK(BM_StartToFirstPage)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

// A return with Schedules C, D and E in use, the schedules program that recalculates Schedule D
// before the save and the print (annexkill, never killed here), and the screen.
void set_up_schedules(int other_files) {
  fill_folder(other_files);
  tst_reset();
  win_video_init();
  win_init_base();
  win_load_rect();
  fill_everything();
  install_tool("annexkill", "annex.chd");
}

// The command menu's save over the return's own file, Schedule D recalculation included.
void BM_SaveWithSchedules(benchmark::State& state) {
  Scratch scratch("save_schedules");
  set_up_schedules(static_cast<int>(state.range(0)));
  if (ret_save("SMITH.X92", RET_RETURN_FILE) != RET_SAVE_OK) state.SkipWithError("save failed");
  double syncs = 0, reads = 0;
  for (auto _ : state) {
    pc_test_queue_text("SMITH\ry");  // the name, then yes to the overwrite
    Costs costs;
    if (menu_save_return() != 1) state.SkipWithError("save failed");
    costs.add_to(&syncs, &reads);
  }
  report_costs(state, syncs, reads);
}
BENCHMARK(BM_SaveWithSchedules)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

// The command menu's print, Schedule D recalculation included; the test child stands in for the
// print program and deletes prt.tmp as it does.
void BM_PrintWithSchedules(benchmark::State& state) {
  Scratch scratch("print_schedules");
  set_up_schedules(static_cast<int>(state.range(0)));
  install_tool("testchild", "hardcpy.chd");
  tst_write_file("testchild.cfg", "del_prt\n");
  double syncs = 0, reads = 0;
  for (auto _ : state) {
    Costs costs;
    menu_print_return();
    costs.add_to(&syncs, &reads);
  }
  report_costs(state, syncs, reads);
}
BENCHMARK(BM_PrintWithSchedules)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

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
    tst_write_file(name, "x");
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
    pc_test_queue_text(" ");  // the box of a child that handed nothing back
    menu_schedules_run();
  }
}
BENCHMARK(BM_HandOffWithEmptyChild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
