// Access to the screen's pixel memory, the platform's way (pixels_<platform>.cpp):
// every store or read of the toolkit lies between lock_screen and
// unlock_screen, which is handed lock_screen's result.
#pragma once

bool lock_screen();
void unlock_screen(bool locked);
