// sch.tmp: the writer and the reader of the ReturnBlock that the two interactive programs exchange.
#include "records/exchange.h"

#include <cstdio>
#include <cstring>

#include "platform/pc.h"
#include "records/records.h"

int16_t ret_write_exchange(const char* file_name) {
  pc_dos_delete(file_name);
  FILE* f = pc_fopen(file_name, "wb");
  if (!f) return 0;
  int16_t ok = pc_fwrite(&form_return, RETURN_BLOCK_SIZE, f) == RETURN_BLOCK_SIZE;
  // The close comes first in the expression so that it runs even after a short write, and its
  // result counts because buffered bytes may only fail to reach the disk here.
  ok = (pc_fclose(f) == 0) && ok;
  if (!ok) pc_dos_delete(file_name);
  return ok;
}

int16_t ret_read_exchange(const char* file_name) {
  // Reading and cleaning happen in this copy, so a failed or short read leaves form_return as it
  // was.
  static ReturnBlock scratch;
  if (pc_file_size(file_name) != static_cast<long>(RETURN_BLOCK_SIZE)) return 0;
  FILE* f = pc_fopen(file_name, "rb");
  if (!f) return 0;
  size_t got = pc_fread(&scratch, RETURN_BLOCK_SIZE, f);
  pc_fclose(f);
  if (got != RETURN_BLOCK_SIZE) return 0;
  form_clean_record(reinterpret_cast<char*>(&scratch), RETURN_BLOCK_DESC);
  std::memcpy(&form_return, &scratch, RETURN_BLOCK_SIZE);
  return 1;
}
