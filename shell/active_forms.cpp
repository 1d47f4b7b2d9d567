#include "shell/active_forms.h"

// Placeholder body until the active forms screen is built.
void menu_active_forms() {}
