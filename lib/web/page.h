// What a program's page (page.js) needs to hear from the program, and the
// gallery's waits that the page answers, through the page's own functions
// (page.cpp). A wait gives control back to the browser until the page's
// answer (an await on a promise that the page resolves, built with ASYNCIFY),
// so that a waiting page runs nothing at all.
#pragma once

// What the page needs to read the program: the mark that begins an
// explanation line, and the conditions of the method in English.
void page_program(const char* explanation_prefix, const char* conditions);

// One field of the program's instance form: a parameter's name, its default
// value, its range and its meaning (one line, in French and in English). A
// parameter written as an integer expression has its default text as value
// and "expression" for least and most.
void page_parameter(const char* name, const char* value, const char* least, const char* most, const char* meaning,
                    const char* english);

// A gallery's wait at a full page: page `page` of `pages` (from 1) is on the
// canvas and holds `figures` figures. Returns once a deliberate key has been
// pressed on the focused canvas after the wait began, or the canvas or the
// Next page button clicked, or the page asks for a later page.
void page_gallery_wait(int page, int pages, int figures);
