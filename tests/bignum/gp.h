// PARI/GP as the tests' independent reference: a gp program run once, its
// output returned line by line.
#pragma once

#include <string>
#include <vector>

// The lines printed by gp -q running `program` (60 seconds at most; the test
// fails on a timeout or an error of gp's).
std::vector<std::string> gp_lines(const std::string& program);
