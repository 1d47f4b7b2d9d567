// The save and load dialogs of the command menu.
#pragma once
#include <cstdint>

int16_t menu_save_return();
int16_t menu_load_return();
