// The console programs' platform layer in a browser.
#include "key.h"
#include "web/page.h"
#include "parameters.h"

// Standard input is at end of file there (the page cannot hand a key to a
// read that must return at once), so the pause waits on the page instead,
// which gives control back to the browser until a key is pressed or the
// page's Continue button is clicked.
void wait_for_key()
{
    page_pause();
}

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
        page_parameter(p.name, p.value, p.least, p.most, p.meaning, p.english);
}
