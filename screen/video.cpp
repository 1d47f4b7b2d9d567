// Video set-up, the screen state and off-screen drawing.
#include <cstdlib>
#include <cstring>

#include "platform/pc.h"
#include "screen/screen.h"
#include "screen/screen_internal.h"

// Holds win_state, the shared screen state that the window manager also draws by, and lets drawing
// go to memory instead of the screen. win_video_init has to fill the state first, since the sizes,
// buffer and view it sets are used by what follows. A batch swaps screen_buffer for a heap copy
// and copies the result back when it ends. Memory for this goes through a counted allocator that
// can be told to fail.
ScreenState win_state;

namespace {
struct Batch {
  bool active;
  int16_t live;
  int16_t snow;
  uint8_t* buffer;
  // Null while no batch runs, and also in a batch that got no memory; drawing then goes straight
  // to buffer.
  uint8_t* copy;
};
Batch batch;
int fail_after = -1;
int blocks_held = 0;
}  // namespace

void* win_alloc(size_t bytes) {
  if (fail_after >= 0) {
    // With fail_after at 2, two calls go on to malloc and count it down to 0; the third returns
    // null and sets -1, which turns the countdown off.
    if (fail_after == 0) {
      fail_after = -1;
      return nullptr;
    }
    --fail_after;
  }
  void* block = std::malloc(bytes);
  if (block != nullptr) ++blocks_held;
  return block;
}

void win_free(void* block) {
  if (block == nullptr) return;
  --blocks_held;
  std::free(block);
}

void win_test_fail_alloc_after(int n) { fail_after = n; }
int win_test_blocks_held() { return blocks_held; }

void win_get_video_mode(int16_t* mode, int16_t* page) { pc_bios_get_mode(mode, page); }

void win_set_video_mode(int16_t mode) {
  pc_bios_set_mode(mode);
  win_state.screen_mode = mode;
}

int16_t win_has_ega() { return pc_bios_has_ega(); }

void win_video_init() {
  win_get_video_mode(&win_state.screen_mode, &win_state.screen_page);
  if (win_state.screen_mode == 0) win_set_video_mode(2);
  if (win_state.screen_mode == 1) win_set_video_mode(3);
  win_state.normal_attr = WIN_NORMAL_ATTR;
  win_state.highlight_attr = WIN_HIGHLIGHT_ATTR;
  win_state.draw_attr = win_state.normal_attr;
  win_state.screen_buffer = pc_video_memory();
  win_state.screen_rows = PC_ROWS;
  win_state.screen_cols = PC_COLS;
  win_state.screen_live = 1;
  win_state.hot_letters = 0;
  win_state.window_depth = 0;
  win_state.current_window = 0;
  // A CGA (no EGA answers, not mode 7) shows snow; the layer's adapter answers as an EGA.
  win_state.snow_wait = (!win_has_ega() && win_state.screen_mode != 7) ? 1 : 0;
  win_state.view_top = 1;
  win_state.view_bottom = win_state.screen_rows;
  win_state.view_left = 1;
  win_state.view_right = win_state.screen_cols;
  batch = Batch{};
}

void win_shadow_buffer() {
  win_state.screen_buffer = pc_bios_shadow_buffer(win_state.screen_buffer);
}

void win_load_rect() {
  const WindowRecord& w = win_table[win_state.current_window];
  win_state.view_top = w.top;
  win_state.view_bottom = w.bottom;
  win_state.view_left = w.left;
  win_state.view_right = w.right;
}

void win_blit(const uint8_t* source, uint8_t* destination, int16_t byte_count) {
  // memmove allows source and destination to overlap; a count of 0 or less copies nothing.
  if (byte_count > 0) std::memmove(destination, source, size_t(byte_count));
}

size_t win_target_bytes() {
  return size_t(win_state.screen_rows) * size_t(win_state.screen_cols) * 2;
}

void win_batch(int16_t on) {
  if (on) {
    // A second call with on set keeps the first batch; saving again would record the copy as the
    // real screen buffer.
    if (batch.active) return;
    batch.active = true;
    batch.live = win_state.screen_live;
    win_state.screen_live = 0;
    batch.snow = win_state.snow_wait;
    batch.buffer = win_state.screen_buffer;
    batch.copy = static_cast<uint8_t*>(win_alloc(win_target_bytes()));
    // Without memory the batch stays active with screen_live at 0, so the closing call still has
    // state to put back.
    if (batch.copy == nullptr) return;
    std::memcpy(batch.copy, win_state.screen_buffer, win_target_bytes());
    win_state.snow_wait = 0;
    win_state.screen_buffer = batch.copy;
    return;
  }
  if (!batch.active) return;
  // The real buffer has to be back before the blit below, which writes to screen_buffer.
  win_state.screen_buffer = batch.buffer;
  win_state.snow_wait = batch.snow;
  if (batch.copy != nullptr)
    win_blit(batch.copy, win_state.screen_buffer, int16_t(win_target_bytes()));
  win_state.screen_live = batch.live;
  win_restore_cursor();
  win_free(batch.copy);
  batch = Batch{};
}
