// Shorthands for writing a layout table; a layout file defines REC, the record of its fields.
#pragma once

#define T(s) PrintItem{PRINT_TEXT, REC, 0, 0, s}
#define B(s) PrintItem{PRINT_BOLD, REC, 0, 0, s}
#define F(off, w) PrintItem{PRINT_FIELD, REC, off, w, nullptr}
#define RBF(off, w) PrintItem{PRINT_FIELD, PRINT_REC_BLOCK, off, w, nullptr}
#define RAW(off) PrintItem{PRINT_RAW, REC, off, 0, nullptr}
#define LEADER PrintItem{PRINT_LEADER, REC, 0, 0, nullptr}
#define LF PrintItem{PRINT_LF, REC, 0, 0, nullptr}
#define FF PrintItem{PRINT_FF, REC, 0, 0, nullptr}
#define IF_ABOVE_0(off) PrintItem{PRINT_IF_ABOVE_0, REC, off, 0, nullptr}
#define ENDIF PrintItem{PRINT_END_IF, REC, 0, 0, nullptr}
