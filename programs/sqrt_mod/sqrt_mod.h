// sqrt_mod: every square root of a modulo n, for a and n of up to 1000
// digits written as integer expressions, with its working.
#pragma once

#include <span>
#include <string>

#include <gmpxx.h>

#include "bignum/bignum.h"
#include "roots.h"

// The instance: a and n as typed.
struct sqrt_mod_instance {
    std::string a;
    std::string n;
};

// The figures of the run that the explanations need besides the step itself.
struct sqrt_mod_run {
    mpz_class a; // as given
    mpz_class A; // a reduced into [0, n)
    mpz_class n;
    std::span<const sqrt_mod::local_roots> local; // once solved
};

// The rules that one run's explanations have stated (narration.h).
struct sqrt_mod_said;

// What --explain says of each line, right after it is printed, with what
// the run has said so far; the run takes none without --explain.
struct sqrt_mod_narration {
    sqrt_mod_said* said;
    void (*equation)(sqrt_mod_said& said, const sqrt_mod_run& run);
    void (*factor_found)(sqrt_mod_said& said, const bignum::factor_step& found);
    void (*factorisation)(sqrt_mod_said& said, const sqrt_mod_run& run, const bignum::factorisation& found);
    void (*probable)(sqrt_mod_said& said, const mpz_class& p);
    void (*step)(sqrt_mod_said& said, const sqrt_mod::step& done);
    void (*combined)(sqrt_mod_said& said, const sqrt_mod_run& run, std::span<const sqrt_mod::local_roots> local,
                     const mpz_class& K);
    void (*count)(sqrt_mod_said& said, const sqrt_mod_run& run, const mpz_class& K);
    void (*root)(sqrt_mod_said& said, const sqrt_mod_run& run, const mpz_class& x, bool first);
    void (*no_root)(sqrt_mod_said& said, const sqrt_mod::local_roots& local);
    void (*local_list)(sqrt_mod_said& said, const sqrt_mod_run& run, const sqrt_mod::local_roots& local);
    void (*basis)(sqrt_mod_said& said, const sqrt_mod_run& run, const sqrt_mod::local_roots& local,
                  const mpz_class& e);
    void (*joined)(sqrt_mod_said& said, const sqrt_mod_run& run);
};

// The effort that factoring n may take before n is refused.
inline constexpr bignum::effort FACTORING_EFFORT{2.0};

// The roots are listed up to this count; beyond, the roots modulo each prime
// power and how they combine.
inline constexpr unsigned long LISTED_MAX = 1000;

// Prints the transcript: the equation, the factorisation, each prime power's
// method and roots, their combination and the roots, each checked by
// squaring ("FAUX" on failure). narration null: no explanation.
void run_sqrt_mod(const sqrt_mod_instance& instance, const sqrt_mod_narration* narration);
