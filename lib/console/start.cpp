#include <vector>

#include "console/pause.h"
#include "console/program.h"
#include "parameters.h"

namespace console {

int start(const descriptor& program, int argc, const char* const argv[])
{
    // First, so that a refused instance still shows its parameters.
    show_parameters(program.parameters);
    std::vector<int> values(program.parameters.size());
    const int status = read_instance(program, argc, argv, values);
    if (status >= 0)
        return status;
    program.run(values);
    return closing_pause(program.name);
}

} // namespace console
