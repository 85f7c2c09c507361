#include "web/page.h"

#include <emscripten.h>

// The page's side is the object Module.page, defined by page.js before the
// program starts. Its waits return promises: EM_ASYNC_JS unwinds the program's
// stack, the browser runs its event loop with nothing of the program left on a
// timer, and the promise's resolution rewinds it. The page's functions are
// imports of the WebAssembly module; the functions of page.h, which call them,
// are what links this file into a program.

namespace {

EM_JS(void, js_parameter, (const char* name, int value, int least, int most, const char* meaning), {
    Module.page.parameter(UTF8ToString(name), value, least, most, UTF8ToString(meaning));
});

EM_ASYNC_JS(void, js_pause, (), { await Module.page.pause(); });

EM_ASYNC_JS(void, js_gallery_wait, (int page, int pages, int figures), {
    await Module.page.galleryWait(page, pages, figures);
});

} // namespace

void page_parameter(const char* name, int value, int least, int most, const char* meaning)
{
    js_parameter(name, value, least, most, meaning);
}

void page_pause()
{
    js_pause();
}

void page_gallery_wait(int page, int pages, int figures)
{
    js_gallery_wait(page, pages, figures);
}
