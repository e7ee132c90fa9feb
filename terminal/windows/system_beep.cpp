/*
 * Plays the system's default sound through MessageBeep, ignoring whether it succeeds.
 */
#include <windows.h>

#include "system_beep.h"

void SystemBeep() {
    MessageBeep(MB_OK);
}
