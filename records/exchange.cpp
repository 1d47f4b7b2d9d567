// sch.tmp: the writer and the reader of the ReturnBlock that the two interactive programs exchange.
#include "records/exchange.h"

#include "records/records.h"

int16_t ret_write_exchange(const char* file_name, uint8_t ways) {
  return util_write_file(file_name, &form_return, RETURN_BLOCK_SIZE, ways) == 1;
}

int16_t ret_read_exchange(const char* file_name) {
  return form_load_whole_record(file_name, form_return) == 1;
}
