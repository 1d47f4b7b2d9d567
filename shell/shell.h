// The main program: start, main loop and end.
#pragma once
#include <cstdint>

enum { TAXDESK_EXIT_STATUS = 121 };

// The program's entry: set-up, the interview loop with its schedules runs, clean-up; returns 121.
int16_t menu_main();
// Removes the temporary files of a run and gives the child programs their resting names.
void menu_clean_up_files();
