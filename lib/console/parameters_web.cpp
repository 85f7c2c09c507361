// On the web page, each parameter becomes one field of the instance form,
// bounded by its range; the page fills it from its address or the default.
#include "page.h"
#include "parameters.h"

void show_parameters(std::span<const console::parameter> parameters)
{
    for (const console::parameter& p : parameters)
        page_parameter(p.name, p.value, p.least, p.most, p.meaning);
}
