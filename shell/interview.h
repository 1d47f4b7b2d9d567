// The Form 1040 interview: the main program's working loop over the seven Form 1040 pages.
#pragma once
#include <cstdint>

// ret_file_name (forms/form_engine.h): the name of the return; "NEW.X92" when none was given.

// resume 0: enter form_page at its first field; 1: at form_resume_field.
// Returns FC_SCH_C 97, FC_SCH_D 98, FC_SCH_E 89 (the request is in the ReturnBlock) or FC_EXIT 121.
int16_t form_run_1040(int16_t resume);
