// What a console program's own check says of an instance, for tables of
// accepted and refused instances: the program is the descriptor
// console::program of the core the test links.
#pragma once

#include <initializer_list>
#include <string>

// "" when the program's check accepts the values (in the order of its
// parameters), else "<name of the parameter it names>: <condition>".
std::string check_verdict(std::initializer_list<int> values);

// What is wrong with the transcript out of a square-root program run on a
// modulo the odd prime p (a in [1, p)), or "" when it is right: it says
// "n'est pas un carre" exactly when a is a non-residue, never "FAUX", and the
// root after its last "modulo p = " squares to a.
std::string root_answer_fault(const std::string& out, int a, int p);

// The first parameter whose compiled-in value lies outside its own range, or
// "" when every default is in range.
std::string default_out_of_range();
