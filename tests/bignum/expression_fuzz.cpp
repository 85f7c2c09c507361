// libFuzzer's entry for the expression parser: any bytes are either refused
// with a message and a column within the text (or just past its end), or
// evaluated to at most DIGITS_MAX digits, the written factors multiplying
// to the value. A broken invariant aborts, which the fuzzer reports.
#include "bignum/bignum.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = bignum::evaluate(text);
    if (const auto* error = std::get_if<bignum::parse_error>(&result)) {
        if (error->message.empty() || error->column < 1 || error->column > size + 1)
            std::abort();
        return 0;
    }
    const auto& e = std::get<bignum::expression>(result);
    if (mpz_class(abs(e.value)).get_str().size() > bignum::DIGITS_MAX || e.factors.empty())
        std::abort();
    mpz_class product = 1;
    for (const bignum::written_factor& f : e.factors) {
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), f.base.get_mpz_t(), f.exponent);
        product *= power;
    }
    if (product != e.value)
        std::abort();
    return 0;
}
