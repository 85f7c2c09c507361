// The key that ends a console program's closing pause, read the platform's
// way (one file per platform, chosen at build time).
#pragma once

// Waits for one key and ignores it; end of input ends the wait at once.
void wait_for_key();
