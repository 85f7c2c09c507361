// The browser's screen (pixels_web.cpp): what has been drawn reaches the canvas.
#pragma once

// Copies the pixel memory to the canvas and releases the lock the drawing
// took; the next store locks again.
void show_screen();
