// The names of the files the three programs share, all in the working folder.
#pragma once

// The ReturnBlock that taxdesk hands annex and annex hands back (records/exchange.h).
inline constexpr const char* SCH_EXCHANGE_FILE = "sch.tmp";
// The whole return, in the saved-return format, that taxdesk hands hardcpy.
inline constexpr const char* PRINT_FILE = "prt.tmp";
// The schedule part files: one record each, byte for byte.
inline constexpr const char* SCH_C_FILE = "schc.x";
inline constexpr const char* SCH_D_FILE = "schd.x";
inline constexpr const char* SCH_E_FILE = "sche.x";

// The hand-back of the schedules program. The part is written whole under its staged name and
// the record whole under a temporary file (platform/pc.h), whose rename to SCH_EXCHANGE_STAGED is
// the commit: from then on the new part and the new record belong together, before it neither
// counts. The main program takes a committed hand-back (the part into its file, the record into
// memory) and discards any other, and deletes all of them before and after each run and at its
// start.
inline constexpr const char* SCH_EXCHANGE_STAGED = "sch.$$N";
inline constexpr const char* SCH_C_STAGED = "schc.$$N";
inline constexpr const char* SCH_D_STAGED = "schd.$$N";
inline constexpr const char* SCH_E_STAGED = "sche.$$N";

// The child programs: each lies under its .chd name and is renamed to its .exe name to run; the
// main program renames it back at its start and its end.
inline constexpr const char* ANNEX_CHILD = "annex.chd";
inline constexpr const char* ANNEX_PROGRAM = "annex.exe";
inline constexpr const char* HARDCPY_CHILD = "hardcpy.chd";
inline constexpr const char* HARDCPY_PROGRAM = "hardcpy.exe";
