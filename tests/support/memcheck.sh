#!/usr/bin/env bash
# Runs a program under valgrind's memcheck with standard input at end of file:
# any invalid access, use of an uninitialised value or leak fails the test.
#   memcheck.sh [--suppressions=FILE] PROGRAM
set -u
exec timeout 300 valgrind -q --error-exitcode=99 --track-origins=yes --leak-check=full \
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
    "$@" </dev/null >/dev/null
