// Gallery of the 195 six-step self-avoiding walks whose first step is up.
#pragma once

// Draws into screen, from the colour mapping on: the walks found by
// depth-first search (right before up before left before down), each as a
// black figure with a ring at its start, 15 to a row, 120 to a page; then
// prints "  Nombre(6)=195". show() follows each figure (SDL_Flip in the
// program); wait() comes at each full page and once after the count
// (wait_key_or_quit). Returns the exit status: 1, with a line on standard
// error, when the count could not be written.
int run_self_avoiding_walks(void (*show)(), void (*wait)());
