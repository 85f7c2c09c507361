#include "web/page.h"

#include <emscripten.h>

// The page's side is the object Module.page, defined by page.js before the
// program starts (in a console program's Web Worker, the worker's own). A
// gallery's waits return promises. A wait unwinds the program's stack
// (Asyncify.handleSleep, the functions listed in ASYNCIFY_IMPORTS by
// CMakeLists.txt), the browser runs its event loop with nothing of the
// program on a timer, and the promise's resolution rewinds it. When the
// program's main then returns, nothing of Emscripten's sees its status, so
// the wait ends the program itself with that status (Asyncify.whenDone), as
// main's return does without a wait. The functions of page.h, which call the
// page's, are what links this file into a program.

namespace {

EM_JS(void, js_program, (const char* prefix, const char* conditions), {
    Module.page.program(UTF8ToString(prefix), UTF8ToString(conditions));
});

EM_JS(void, js_parameter, (const char* name, const char* value, const char* least, const char* most, const char* meaning,
                          const char* english), {
    Module.page.parameter(UTF8ToString(name), UTF8ToString(value), UTF8ToString(least), UTF8ToString(most),
                          UTF8ToString(meaning), UTF8ToString(english));
});

// A gallery's wait at page `page` of `pages`, with the figures drawn on it.
EM_JS(void, js_wait, (int page, int pages, int figures), {
    // The page's wait starts inside handleSleep, which calls it once, when the
    // stack unwinds, and not again when it rewinds.
    Asyncify.handleSleep(wakeUp => Module.page.galleryWait(page, pages, figures).then(() => {
        Asyncify.whenDone().then(status => {
            try {
                exit(status);
            } catch (e) {
                handleException(e);
            }
        });
        wakeUp();
    }));
});

} // namespace

void page_program(const char* explanation_prefix, const char* conditions)
{
    js_program(explanation_prefix, conditions);
}

void page_parameter(const char* name, const char* value, const char* least, const char* most, const char* meaning,
                    const char* english)
{
    js_parameter(name, value, least, most, meaning, english);
}

void page_gallery_wait(int page, int pages, int figures)
{
    js_wait(page, pages, figures);
}
