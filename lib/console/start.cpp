/*
 * Carries a descriptor from arguments to exit status: prepare shows the parameters and reads the
 * instance, and start runs it only when that status is negative.
 */
#include <string>
#include <vector>

#include "console/pause.h"
#include "console/program.h"
#include "console/transcript.h"
#include "parameters.h"

namespace console {

int prepare(const descriptor& program, int argc, const char* const argv[], std::span<int> values,
            std::span<std::string> texts)
{
    // First, so that a refused instance still shows its parameters.
    show_parameters(program.parameters);
    bool explain = false;
    const int status = read_instance(program, argc, argv, values, &explain, texts);
    if (status < 0)
        set_explaining(explain);
    return status;
}

int start(const descriptor& program, int argc, const char* const argv[])
{
    std::vector<int> values(program.parameters.size());
    std::vector<std::string> texts(program.parameters.size());
    const int status = prepare(program, argc, argv, values, texts);
    // Help, a parameter table or a refusal ends here, with no run and no closing pause.
    if (status >= 0)
        return status;
    if (program.run_texts != nullptr)
        program.run_texts(texts);
    else
        program.run(values);
    // An explanation still waiting for its line break must go out before closing_pause flushes.
    finish_transcript();
    // The exit status tells whether the transcript was written, not what run returned.
    return closing_pause(program.name);
}

} // namespace console
