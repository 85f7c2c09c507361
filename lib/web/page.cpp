#include "web/page.h"

#include <emscripten.h>

// The page's side is the object Module.page, defined by page.js before the
// program starts.

namespace {
// A key is answered within a frame, and a waiting page costs the browser next
// to nothing.
constexpr unsigned yield_milliseconds = 10;
} // namespace

EM_JS(void, page_running, (), { Module.page.running(); });
EM_JS(void, page_waiting, (int gallery_page), { Module.page.waiting(gallery_page); });
EM_JS(bool, page_key_taken, (), { return Module.page.takeKey() ? 1 : 0; });
EM_JS(void, page_parameter, (const char* name, int value, int least, int most, const char* meaning), {
    Module.page.parameter(UTF8ToString(name), value, least, most, UTF8ToString(meaning));
});

void page_yield()
{
    emscripten_sleep(yield_milliseconds);
}
