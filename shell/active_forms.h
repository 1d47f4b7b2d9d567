// The active forms screen: lists the forms in use and drops the one the user names.
#pragma once

void menu_active_forms();
