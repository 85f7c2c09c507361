// What a program's page (page.js) needs to hear from the program and
// what it tells it: the program's waits and the key that ends them. All but
// page_yield are the page's own functions, bound in page.cpp.
#pragma once

extern "C" {

// The page says the program is computing or drawing again.
void page_running();

// The page says the program waits for a key; a gallery names the page on its
// canvas (from 1), a console program passes 0.
void page_waiting(int gallery_page);

// True once per key pressed (a keydown anywhere on the page, or its
// "continue" button) since the last call.
bool page_key_taken();

// One field of a console program's instance form: a parameter's name, its
// default value, its range and its meaning (one line, French).
void page_parameter(const char* name, int value, int least, int most, const char* meaning);

} // extern "C"

// Gives control back to the browser for about a hundredth of a second, so
// that it draws the page and delivers its events.
void page_yield();
