// sch.tmp: the ReturnBlock as the two interactive programs hand it to each other.
#pragma once
#include <cstdint>

// Deletes the file, then writes the 4299 bytes of the ReturnBlock; 1 when written whole.
int16_t ret_write_exchange(const char* file_name);
// Replaces the ReturnBlock by the file, cleaned, only when it holds exactly 4299 bytes; 1 when read.
int16_t ret_read_exchange(const char* file_name);
