# The one default for the number of parallel jobs, sourced by every script
# that builds or runs the tests: the user's CMAKE_BUILD_PARALLEL_LEVEL (which
# `cmake --build` reads) and CTEST_PARALLEL_LEVEL (which ctest reads), or else
# one job per processor.
#   . scripts/jobs.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}
