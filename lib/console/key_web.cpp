// The closing pause in a browser. Standard input is at end of file there (the
// page cannot hand a key to a read that must return at once), so the pause
// waits on the page instead: it sleeps, giving control back to the browser,
// until a key is pressed or the page's "continue" button is clicked.
#include "key.h"
#include "page.h"

void wait_for_key()
{
    page_waiting(0);
    while (!page_key_taken())
        page_yield();
    page_running();
}

// The page shows explanations in a style of its own.
bool terminal_dims_text()
{
    return false;
}
