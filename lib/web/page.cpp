#include "page.h"

#include <emscripten.h>

// The page's side is the object Module.page, defined by web/page.js before
// the program starts.

void page_running()
{
    EM_ASM({ Module.page.running(); });
}

void page_waiting(int gallery_page)
{
    EM_ASM({ Module.page.waiting($0); }, gallery_page);
}

bool page_key_taken()
{
    return EM_ASM_INT({ return Module.page.takeKey() ? 1 : 0; }) != 0;
}

void page_yield()
{
    // 10 ms: a key is answered within a frame, and a waiting page costs the
    // browser next to nothing.
    emscripten_sleep(10);
}
