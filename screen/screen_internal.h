// Shared inside the library only.
#pragma once
#include <cstddef>
#include <cstdint>

void* win_alloc(size_t bytes);
void win_free(void* block);
size_t win_target_bytes();
// The cell (col, row) of the drawing target, both from 1.
uint8_t* win_cell(int16_t col, int16_t row);
