// jacobi_trace: the Jacobi symbol (70/127), or the user's (a/b), one line per
// reciprocity step.
#include "arguments.h"
#include "console.h"
#include "jacobi_trace.h"

int main(int argc, char* argv[])
{
    int instance[2];
    const int status = read_instance("jacobi_trace", argc, argv, jacobi_trace_parameters, instance,
                                     jacobi_trace_check);
    if (status >= 0)
        return status;
    run_jacobi_trace(instance[0], instance[1]);
    return closing_pause("jacobi_trace");
}
