// DOS file utilities. Every name must be a single 8.3 name of the current directory.
#include <cerrno>
#include <climits>

#include "platform/pc.h"
#include "util/util.h"

namespace {
// The DOS error code that util_delete_file reports through errno.
const int DOS_FILE_NOT_FOUND = 2;
}

int16_t util_rename_file(const char* old_name, const char* new_name) {
  if (!pc_valid_dos_name(old_name) || !pc_valid_dos_name(new_name)) return 0;
  return pc_dos_rename(old_name, new_name) == 0 ? 1 : 0;
}

int16_t util_delete_file(const char* name) {
  // A path or an overlong name is reported as a file not found, without reaching the disk.
  if (!pc_valid_dos_name(name)) {
    errno = DOS_FILE_NOT_FOUND;
    return -1;
  }
  int error = pc_dos_delete(name);
  if (error == 0) return 0;
  errno = error;
  return -1;
}

int16_t util_count_files(const char* pattern) {
  PcFindData found;
  int count = 0;
  if (pc_dos_find_first(pattern, 0, &found) != 0) return 0;
  // The count stops at SHRT_MAX, so the int16_t result cannot turn negative.
  do {
    ++count;
  } while (count < SHRT_MAX && pc_dos_find_next(&found) == 0);
  return int16_t(count);
}

int16_t util_file_exists(const char* name) {
  if (!pc_valid_dos_name(name) || !pc_file_exists(name)) return 0;
  // Being listed is not enough: the file must also open for reading.
  FILE* f = pc_fopen(name, "rb");
  if (f == nullptr) return 0;
  pc_fclose(f);
  return 1;
}

int16_t util_current_drive() { return pc_dos_current_drive(); }

uint32_t util_disk_free() {
  uint16_t sectors = 0, clusters = 0, bytes = 0;
  if (pc_dos_disk_free(&sectors, &clusters, &bytes) != 0) return 0;
  // Unsigned operands avoid the signed int that uint16_t promotes to. 1000 * 4 * 512 gives
  // 2,048,000 bytes.
  return uint32_t(sectors) * uint32_t(clusters) * uint32_t(bytes);
}

// Returns 1 when written, 0 when writing or replacing failed, and -1 when no file could be opened.
// In the replacing way the old file stays until the new one is complete.
int16_t util_write_file(const char* name, const void* data, size_t size, uint8_t ways) {
  if (ways & UTIL_WRITE_REPLACING) {
    char temp[PC_TEMP_NAME_SIZE];
    int16_t written = util_write_temporary(name, data, size, ways, temp);
    if (written != 1) return written;
    if (pc_replace_file(temp, name) != 0) {
      pc_delete_temporary(temp);
      return 0;
    }
    if (ways & UTIL_WRITE_DURABLE) pc_sync_folder();  // the new file stands in any case
    return 1;
  }
  if (ways & UTIL_WRITE_FRESH) pc_dos_delete(name);
  FILE* f = pc_fopen(name, "wb");
  if (!f) return -1;
  int ok = pc_fwrite(data, size, f) == size;
  // The close stands first so that && cannot skip it after a short write; its own failure counts
  // as well.
  ok = (pc_fclose(f) == 0) && ok;
  if (ok) return 1;
  pc_dos_delete(name);
  return 0;
}

// On 1 the caller owns the temporary file and must rename or delete it. temp needs
// PC_TEMP_NAME_SIZE bytes.
int16_t util_write_temporary(const char* name, const void* data, size_t size, uint8_t ways,
                             char* temp) {
  FILE* f = pc_create_temporary(name, temp);
  if (!f) return -1;
  int ok = pc_fwrite(data, size, f) == size;
  // The flush needs the open file, so it comes before the close.
  if (ways & UTIL_WRITE_DURABLE) ok = (pc_fflush_durable(f) == 0) && ok;
  ok = (pc_fclose(f) == 0) && ok;
  if (ok) return 1;
  pc_delete_temporary(temp);
  temp[0] = 0;
  return 0;
}
