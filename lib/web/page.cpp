#include "page.h"

#include <emscripten.h>

// The page's side is the object Module.page, defined by web/page.js before
// the program starts.

EM_JS(void, tell_running, (), { Module.page.running(); });
EM_JS(void, tell_waiting, (int gallery_page), { Module.page.waiting(gallery_page); });
EM_JS(void, tell_parameter, (const char* name, int value, int least, int most, const char* meaning), {
    Module.page.parameter(UTF8ToString(name), value, least, most, UTF8ToString(meaning));
});
EM_JS(int, take_key, (), { return Module.page.takeKey() ? 1 : 0; });

void page_running()
{
    tell_running();
}

void page_waiting(int gallery_page)
{
    tell_waiting(gallery_page);
}

void page_parameter(const char* name, int value, int least, int most, const char* meaning)
{
    tell_parameter(name, value, least, most, meaning);
}

bool page_key_taken()
{
    return take_key() != 0;
}

void page_yield()
{
    // 10 ms: a key is answered within a frame, and a waiting page costs the
    // browser next to nothing.
    emscripten_sleep(10);
}
