// Gallery of the 70 monotone lattice paths across a 4 x 4 grid of cells.
#pragma once

// Draws into screen, from the colour mapping on: each path a black grid with
// red strokes, in lexicographic order of its steps (right before up), 15 to a
// row. show() follows each figure (SDL_Flip in the program); wait() comes at
// each full page and once after the last figure (wait_key_or_quit).
void run_lattice_paths(void (*show)(), void (*wait)());
