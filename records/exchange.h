// sch.tmp: the ReturnBlock as the two interactive programs hand it to each other.
#pragma once
#include <cstdint>

#include "util/util.h"

// Writes the 4299 bytes of the ReturnBlock to the file in the ways of util_write_file (by default
// whatever stood there deleted first, not flushed); 1 when written whole. A file that did not get
// all its bytes is deleted.
int16_t ret_write_exchange(const char* file_name, uint8_t ways = UTIL_WRITE_FRESH);
// Replaces the ReturnBlock by the file, cleaned, only when it holds exactly 4299 bytes; 1 when read.
int16_t ret_read_exchange(const char* file_name);
