// The help viewer on any help file: pages forward and back past both ends and leaves; the window
// and every block it took are given back.
#include "fuzz/fuzz_support.h"
#include "platform/pc.h"
#include "screen/screen.h"
#include "popups/help.h"
#include "shell/help_topics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_enter_scratch();
  fuzz_reset_pc();
  win_video_init();
  win_init_base();
  win_load_rect();
  help_busy = 0;
  help_set_defaults();
  fuzz_write_file("keys.hlp", data, size);
  int held = win_test_blocks_held();
  int16_t window = win_state.current_window;
  help_keys();  // page 1; then the pages the keys ask for
  help_request.first_page = static_cast<int16_t>(1 + size % 9);
  for (uint8_t scan : {KEY_PGDN, KEY_PGDN, KEY_PGUP, KEY_PGDN, KEY_PGDN, KEY_PGDN})
    pc_test_queue_ext(scan);
  pc_test_queue_text("\x1b");
  help_show();
  if (win_test_blocks_held() != held || win_state.current_window != window)
    fuzz_fail("the help viewer kept a window or a block");
  if (help_busy) fuzz_fail("the help viewer stayed busy");
  return 0;
}
