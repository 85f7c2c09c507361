// The closing pause on a desktop: one character from standard input.
#include <cstdio>

#include "key.h"

void wait_for_key()
{
    std::getchar();
}
