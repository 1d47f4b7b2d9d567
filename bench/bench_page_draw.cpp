// Drawing a whole Form 1040 page into video memory and bringing the terminal up to date.
// Pages 2 and 3 are drawn in turn, so that every refresh has a changed screen to send.
#include <benchmark/benchmark.h>

#include "forms/form_engine.h"
#include "records/records.h"
#include "platform/pc.h"
#include "screen/screen.h"

namespace {

void setup_screen() {
  pc_test_reset();
  win_video_init();
  win_shadow_buffer();
  win_init_base();
  win_load_rect();
  form_clear_record(form_return);
  std::snprintf(form_return.f1040_l7, sizeof form_return.f1040_l7, "%10s", "30000");
}

void BM_DrawForm1040Page(benchmark::State& state) {
  setup_screen();
  int16_t page = 2;
  size_t bytes = 0;
  for (auto _ : state) {
    form_page = page;
    pc_test_queue_ext(KEY_PGDN);  // the page is drawn, the first field entered, then left
    benchmark::DoNotOptimize(form_edit_page(form_1040_pages[page], 0));
    pc_refresh();
    size_t n = 0;
    pc_test_output(&n);
    bytes += n;
    pc_test_clear_output();
    page = page == 2 ? 3 : 2;
  }
  state.counters["terminal_bytes_per_page"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawForm1040Page)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
