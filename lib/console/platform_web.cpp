// The console programs' platform layer in a browser.
#include "key.h"
#include "web/page.h"
#include "parameters.h"

// The page shows the result as soon as the transcript is complete: the
// closing pause, which in a terminal keeps the result on the screen, has
// nothing to wait for there.
void wait_for_key() {}

// The page shows explanations in a style of its own.
bool terminal_dims_text()
{
    return false;
}

// On the web page, each parameter becomes one field of the instance form,
// labelled with its range; the page fills it from its address or the default.
void show_parameters(std::span<const console::parameter> parameters)
{
    for (const console::parameter& p : parameters)
        page_parameter(p.name, p.value, p.least, p.most, p.meaning);
}
