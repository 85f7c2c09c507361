// The console programs' platform layer in a browser.
#include <string>

#include "key.h"
#include "console/transcript.h"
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
// The page also learns how an explanation line begins and the conditions of
// the method, which it states in English beside a refusal.
void show_parameters(std::span<const console::parameter> parameters)
{
    page_program(console::EXPLANATION_PREFIX, console::program.conditions);
    // An expression parameter: its text, and "expression" for its range.
    for (const console::parameter& p : parameters)
        if (p.text != nullptr)
            page_parameter(p.name, p.text, "expression", "expression", p.meaning, p.english);
        else
            page_parameter(p.name, std::to_string(p.value).c_str(), std::to_string(p.least).c_str(),
                           std::to_string(p.most).c_str(), p.meaning, p.english);
}
