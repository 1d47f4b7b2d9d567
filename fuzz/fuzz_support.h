// What the fuzz targets share: a scratch folder of their own, the PC layer in test mode with keys
// that run out, files written whole, the state of a return to compare, and the slot check.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/records.h"

// A program end (pc_exit) or too many key waits inside a target: the run of that input is over.
struct FuzzStop {};

// Once per process: a fresh scratch folder as the current directory.
void fuzz_enter_scratch();
// Before each input: the PC layer reset; a key wait answers Esc, the 40th ends the run (FuzzStop),
// and so does pc_exit.
void fuzz_reset_pc();
void fuzz_write_file(const char* name, const uint8_t* data, size_t n);
std::string fuzz_read_file(const char* name);  // "<none>" when missing
// Stops the run with a message when a slot of the record does not end with a NUL.
void fuzz_check_slots(const RecordDesc& desc, const void* record, const char* what);
// The whole return of the main program: the record, the form sections with their flags, the
// header, the name and the schedule part files.
std::string fuzz_return_state();
void fuzz_fail(const char* what);  // prints and aborts
