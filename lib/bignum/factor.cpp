// Factorisation: the written factors, trial division by the primes below
// TRIAL_BOUND, integer roots of perfect powers, Pollard-Brent rho, then the
// elliptic curve method of GMP-ECM with growing bounds, until every part is
// prime or the effort is spent. Every choice is fixed (starting points,
// curves), so a factorisation that succeeds takes the same steps every run.
#include "bignum/bignum.h"

#include <ecm.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace bignum {
namespace {

using clock = std::chrono::steady_clock;

// Trial division below 2^16 costs a few thousand word divisions, and leaves
// rho only factors of five digits and more.
constexpr unsigned long TRIAL_BOUND = 1ul << 16;
// Rho's steps before ECM takes over: a factor p takes some sqrt(p) steps,
// so this is enough for most factors of up to nine digits; beyond, and on
// large n, ECM's first curves are cheaper.
constexpr unsigned long RHO_STEPS = 1ul << 16;

// ECM's stage-1 bounds and curves per bound, as GMP-ECM recommends for
// factors of 15, 20, 25, 30, 35, 40, 45 and 50 digits (README of GMP-ECM).
struct ecm_level {
    double B1;
    unsigned curves;
};
constexpr ecm_level ECM_LEVELS[] = {{2e3, 25},   {11e3, 90},   {5e4, 300},   {25e4, 700},
                                    {1e6, 1800}, {3e6, 5100},  {11e6, 10600}, {43e6, 19300}};

// The deadline that GMP-ECM's stop_asap callback reads: it takes no argument.
thread_local clock::time_point ecm_deadline;

// The primes below TRIAL_BOUND, by the sieve of Eratosthenes.
const std::vector<unsigned long>& small_primes()
{
    static const std::vector<unsigned long> primes = [] {
        std::vector<bool> composite(TRIAL_BOUND);
        std::vector<unsigned long> found;
        for (unsigned long p = 2; p < TRIAL_BOUND; ++p) {
            if (composite[p])
                continue;
            found.push_back(p);
            for (unsigned long q = p * p; q < TRIAL_BOUND; q += p)
                composite[q] = true;
        }
        return found;
    }();
    return primes;
}
int ecm_stop_asap() { return clock::now() >= ecm_deadline ? 1 : 0; }

class factorer {
public:
    factorer(const effort& limit, const std::function<void(const factor_step&)>& report)
        : deadline_(clock::now() + std::chrono::duration_cast<clock::duration>(
                                       std::chrono::duration<double>(limit.seconds))),
          report_(report)
    {
    }

    // m^k, m >= 2, into primes_ (or left_ when the effort runs out).
    void add(mpz_class m, unsigned long k)
    {
        for (auto& [p, entry] : primes_)  // the primes known so far first
            while (m > 1 && mpz_divisible_p(m.get_mpz_t(), p.get_mpz_t())) {
                m /= p;
                entry.k += k;
            }
        if (m == 1)
            return;
        const primality certainty = test_prime(m);
        if (certainty != primality::composite) {
            primes_.try_emplace(m, prime_power{m, 0, certainty}).first->second.k += k;
            return;
        }
        if (const auto root = perfect_power(m)) {
            report_({method::power, root->first, m});
            add(root->first, k * root->second);
            return;
        }
        if (const auto f = split(m)) {
            mpz_class rest = m / f->second;
            add(f->second, k);
            add(rest, k);
            return;
        }
        left_.push_back({m, k});
    }

    // Trial division of m by the primes below TRIAL_BOUND; what is left.
    mpz_class trial_divide(mpz_class m, unsigned long k)
    {
        for (const unsigned long p : small_primes()) {
            if (m < p * p)
                break;
            if (!mpz_divisible_ui_p(m.get_mpz_t(), p))
                continue;
            report_({method::trial_division, p, m});
            unsigned long e = 0;
            for (; mpz_divisible_ui_p(m.get_mpz_t(), p); ++e)
                m /= p;
            primes_.try_emplace(p, prime_power{p, 0, primality::prime}).first->second.k += e * k;
        }
        return m;
    }

    factorisation result() const
    {
        factorisation out;
        for (const auto& [p, entry] : primes_)
            out.factors.push_back(entry);
        if (!left_.empty()) {
            mpz_class product = 1;
            for (const auto& [m, k] : left_) {
                mpz_class power;
                mpz_pow_ui(power.get_mpz_t(), m.get_mpz_t(), k);
                product *= power;
            }
            out.unfactored = product;
        }
        return out;
    }

private:
    struct less {
        bool operator()(const mpz_class& a, const mpz_class& b) const { return a < b; }
    };

    bool out_of_time() const { return clock::now() >= deadline_; }

    // m = r^j with j >= 2 largest: {r, j}.
    static std::optional<std::pair<mpz_class, unsigned long>> perfect_power(const mpz_class& m)
    {
        if (!mpz_perfect_power_p(m.get_mpz_t()))
            return std::nullopt;
        for (unsigned long j = 2;; ++j) {
            mpz_class r;
            if (mpz_root(r.get_mpz_t(), m.get_mpz_t(), j) != 0)
                return std::pair{r, j};
        }
    }

    // A proper factor of the composite m (no perfect power), reported.
    std::optional<std::pair<method, mpz_class>> split(const mpz_class& m)
    {
        for (const auto how : {method::rho, method::ecm}) {
            const std::optional<mpz_class> f = how == method::rho ? rho(m) : ecm(m);
            if (f) {
                report_({how, *f, m});
                return std::pair{how, *f};
            }
        }
        return std::nullopt;
    }

    // Pollard's rho with Brent's cycle search on x -> x^2 + c from x = 2,
    // c = 1, 2, ...: the gcd of m with a product of 128 differences at a time,
    // stepped back one by one when it is m.
    std::optional<mpz_class> rho(const mpz_class& m) const
    {
        unsigned long steps = 0;
        for (unsigned long c = 1; steps < RHO_STEPS && !out_of_time(); ++c) {
            mpz_class y = 2, x, saved, q = 1, g = 1, t;
            for (unsigned long r = 1; g == 1 && steps < RHO_STEPS; r *= 2) {
                x = y;
                for (unsigned long i = 0; i < r; ++i)
                    y = (y * y + c) % m;
                for (unsigned long done = 0; done < r && g == 1; done += 128) {
                    saved = y;
                    const unsigned long block = std::min(128ul, r - done);
                    for (unsigned long i = 0; i < block; ++i) {
                        y = (y * y + c) % m;
                        t = x - y;
                        q = q * t % m;
                    }
                    steps += block;
                    mpz_gcd(g.get_mpz_t(), q.get_mpz_t(), m.get_mpz_t());
                    if (out_of_time())
                        return std::nullopt;
                }
                if (g == m) {  // the block overshot: its differences one by one
                    y = saved;
                    do {
                        y = (y * y + c) % m;
                        t = x - y;
                        mpz_gcd(g.get_mpz_t(), t.get_mpz_t(), m.get_mpz_t());
                    } while (g == 1);
                }
            }
            if (g != 1 && g != m)
                return g;
        }
        return std::nullopt;
    }

    // GMP-ECM's curves of parameter sigma = 1, 2, ... (32-bit parametrisation,
    // its fastest stage 1), B1 and the number of curves growing level by level.
    std::optional<mpz_class> ecm(const mpz_class& m)
    {
        ecm_deadline = deadline_;
        for (const ecm_level& level : ECM_LEVELS)
            for (unsigned curve = 0; curve < level.curves; ++curve) {
                if (out_of_time())
                    return std::nullopt;
                ecm_params params;
                ecm_init(params);
                params->param = ECM_PARAM_BATCH_32BITS_D;
                mpz_set_ui(params->sigma, ++sigma_);
                params->stop_asap = ecm_stop_asap;
                mpz_class f, n = m;
                const int found = ecm_factor(f.get_mpz_t(), n.get_mpz_t(), level.B1, params);
                ecm_clear(params);
                if (ECM_FACTOR_FOUND_P(found) && f > 1 && f < m)
                    return f;
            }
        return std::nullopt;
    }

    clock::time_point deadline_;
    const std::function<void(const factor_step&)>& report_;
    std::map<mpz_class, prime_power, less> primes_;
    std::vector<std::pair<mpz_class, unsigned long>> left_;
    unsigned long sigma_ = 0;
};

}  // namespace

factorisation factor(std::span<const written_factor> given, const effort& limit,
                     const std::function<void(const factor_step&)>& report)
{
    factorer work(limit, report);
    mpz_class product = 1;
    for (const written_factor& f : given)
        if (f.exponent > 0 && f.base > 1) {
            mpz_class power;
            mpz_pow_ui(power.get_mpz_t(), f.base.get_mpz_t(), f.exponent);
            product *= power;
        }
    std::vector<std::pair<mpz_class, unsigned long>> parts;
    for (const written_factor& f : given)
        if (f.exponent > 0 && f.base > 1) {
            if (f.base != product)
                report({method::given, f.base, product});
            parts.emplace_back(work.trial_divide(f.base, f.exponent), f.exponent);
        }
    for (auto& [m, k] : parts)
        if (m > 1)
            work.add(m, k);
    return work.result();
}

}  // namespace bignum

// Under AddressSanitizer: GMP-ECM 7.0.5 leaks a few words per curve (the curve
// that ell_curve_init sets up in ecm() is never cleared), inside Debian's
// libecm, not ours to free; LeakSanitizer is told so, with the full stack
// (GMP keeps no frame pointers) to find the library in it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_suppressions() { return "leak:libecm.so\n"; }
extern "C" const char* __lsan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif
#endif
