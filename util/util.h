// Text checks, formatting and rounding; DOS file utilities; printer primitives; the fill
// character and the bell. The amount of a field (check, reader, rounding, writer) is in
// util/amount.h.
// Texts are NUL-ended byte strings edited in place in the caller's buffer; nothing here allocates.
//
// Bounds: every routine that writes into a caller's buffer either writes a fixed, documented
// number of bytes (the pad routines, the date parts) or takes the buffer's size (formatters,
// take/substring). Nothing is ever written beyond those bounds.
//
// util_is_numeric_text is the loose numeric check: every character a blank, '-', '.' or a digit
// (the calculator's test; its entry is used all the same as the number it begins with).
#pragma once
#include <cstddef>
#include <cstdint>

// The character that fills an empty field of a drawn page.
inline constexpr char FIELD_FILL = '_';

// Rings the bell (in order with the next screen refresh).
void util_bell();

// ---- Text checks ---------------------------------------------------------------------------
// 0 when empty or ddd-dd-dddd ('-' or '/' at positions 4 and 7); 1 otherwise.
int16_t util_check_ssn(const char* text);
// 1 when empty or one of the accepted date shapes (texts of at most 8 characters), else 0.
int16_t util_check_date(const char* text);

// Each date part holds at most UTIL_DATE_PART_MAX characters; the three buffers must have room for
// UTIL_DATE_PART_SIZE bytes. Longer parts are cut (such a date fails util_check_date anyway).
// Nothing is written when the text is empty or begins with '_' (an unfilled field).
enum { UTIL_DATE_PART_MAX = 3, UTIL_DATE_PART_SIZE = UTIL_DATE_PART_MAX + 1 };
void util_split_date(const char* text, char* month, char* day, char* year);
// The value of a date part: its leading decimal digits ("" or no digit: 0).
int16_t util_date_part_value(const char* part);

int16_t util_is_numeric_text(const char* text);  // loose form, see above
int16_t util_is_date_text(const char* text);     // like the loose form, '/' allowed too
int16_t util_is_checked(const char* text);       // 1 when the first character is 'x' or 'X'

// ---- Right-justifying ----------------------------------------------------------------------
// In place. The buffer must hold width + 1 bytes (11, 10, 9).
void util_pad_left10(char* text);  // empty or longer than 9: unchanged
void util_pad_left9(char* text);   // empty: 9 blanks; longer than 9: unchanged
void util_pad_left8(char* text);   // empty: 8 blanks; longer than 8: unchanged

// ---- Formatters ----------------------------------------------------------------------------
// x whose size is within the limit: printed with the format and right-justified in the width.
// Otherwise (above the limit, below minus the limit, not a number, or a text that would not fit
// the out buffer of `size` bytes): the bell rings and out becomes the row of zeros (cut to size).
//   money10 "%7.2f" in 10, limit 9999999.99     money9 "%6.2f" in 9, limit 999999.99
//   rate10  "%5.4f" in 10, limit 99999.9999     rate9  "%4.4f" in 9, limit 9999.9999
void util_format_money10(float x, char* out, size_t size);
void util_format_money9(float x, char* out, size_t size);
void util_format_rate10(float x, char* out, size_t size);
void util_format_rate9(float x, char* out, size_t size);

// The bounded fixed-point format all of them use: x from lower to upper (a NaN or an infinity never)
// printed with the format and right-justified in the width. A text wider than the width is
// refused when wider_refused is set; otherwise a text that would not fit the out buffer is. A
// refused figure rings the bell and gives the zeros (cut to size). 1 when the figure was taken.
struct UtilFixedFormat {
  const char* format;
  size_t width;
  double lower, upper;
  const char* zeros;
  bool wider_refused;
};
int16_t util_format_fixed(float x, const UtilFixedFormat& f, char* out, size_t size);

// ---- Rounding ------------------------------------------------------------------------------
// Integer ceiling for any positive fraction (2.005 -> 3, 2.0 -> 2); a negative x is truncated
// toward zero.
float util_round_up(float x);

// ---- Cutting texts -------------------------------------------------------------------------
// Position (from 0) of sought in text, a-z and A-Z folded; -1 when none or sought is longer.
int16_t util_find_nocase(const char* text, const char* sought);
// 1 when the two texts are the same, a-z and A-Z folded.
int16_t util_equal_nocase(const char* a, const char* b);
// Moves the first n characters of text into part (part_size bytes); text keeps the rest.
// n beyond the length takes the whole text; n <= 0 leaves part empty and text unchanged.
// The characters moved are cut to part_size - 1; text loses exactly the ones moved.
void util_take_left(char* part, char* text, int16_t n, size_t part_size);
// Moves the last n characters into part and shortens text by n; part empty and text unchanged
// when text is shorter than n, n <= 0, or part cannot hold n characters.
void util_take_right(char* part, char* text, int16_t n, size_t part_size);
// Copies n characters from position start, cut at the end of the text and at part_size - 1
// (empty when start is beyond it); a negative start leaves part unchanged.
void util_substring(const char* text, char* part, int16_t start, int16_t n, size_t part_size);
void util_trim_left(char* text);
void util_trim_right(char* text);

// ---- DOS file utilities --------------------------------------------------------------------
// Every name is a single 8.3 name of the current directory; any other name (a path, "..", an
// over-long name) is refused as DOS refuses a bad name.
int16_t util_rename_file(const char* old_name, const char* new_name);  // 1 renamed, else 0;
                                                                       // never replaces a file
int16_t util_delete_file(const char* name);     // 0 deleted; -1 with errno = the DOS error code
int16_t util_count_files(const char* pattern);  // normal files matching the wildcard pattern
int16_t util_file_exists(const char* name);     // 1 when a regular file opens for reading
int16_t util_current_drive();                   // 0 = A
uint32_t util_disk_free();                      // free bytes of the current drive
// The ways of util_write_file, any of them together.
enum : uint8_t {
  UTIL_WRITE_FRESH = 1,  // whatever stands under the name is deleted first
  // Never losing the old file: the bytes go to a temporary file beside it (pc_create_temporary),
  // which takes the old file's place in one step once written and closed whole.
  UTIL_WRITE_REPLACING = 2,
  UTIL_WRITE_DURABLE = 4,  // with UTIL_WRITE_REPLACING: on the disk, under its name, at the end
};
// Writes a whole file under its name: 1 when every byte went out and the file closed (and, when
// replacing, took the old one's place); 0 a write, the flush, the close or the replacing failed,
// and the file is deleted (the old one, when replacing, is as it was and no temporary file is
// left); -1 the file cannot be created (a bad name, a folder that refuses it).
int16_t util_write_file(const char* name, const void* data, size_t size, uint8_t ways);
// The first half of a replacing write: the whole file under a new temporary file for name, with
// the results of util_write_file; on 1 its name is in temp (PC_TEMP_NAME_SIZE bytes), for
// pc_replace_file or pc_delete_temporary. UTIL_WRITE_DURABLE syncs its bytes.
int16_t util_write_temporary(const char* name, const void* data, size_t size, uint8_t ways,
                             char* temp);

// ---- Printer (BIOS printer 0) --------------------------------------------------------------
void lpt_send_text(const char* text);  // every byte up to the NUL; the status is ignored
// A field of the calculator tape: width 11 right-justifies text in 10 in place; any other width
// appends blanks in place up to width - 1 characters (the buffer must hold width bytes; width is
// cut to 94). An empty text gives width - 1 blanks and stays empty. Returns ESC "-1", the field,
// ESC "-0", valid until the next call.
const char* lpt_underlined_field(char* text, int16_t width);
void lpt_center_line(const char* text);        // (80 - length) / 2 blanks, text, LF
void lpt_center_underlined(const char* text);  // the same, the text underlined
