#include <vector>

#include "console/pause.h"
#include "console/program.h"
#include "console/transcript.h"
#include "parameters.h"

namespace console {

int start(const descriptor& program, int argc, const char* const argv[])
{
    // First, so that a refused instance still shows its parameters.
    show_parameters(program.parameters);
    std::vector<int> values(program.parameters.size());
    bool explain = false;
    const int status = read_instance(program, argc, argv, values, &explain);
    if (status >= 0)
        return status;
    set_explaining(explain);
    program.run(values);
    finish_transcript();
    return closing_pause(program.name);
}

} // namespace console
