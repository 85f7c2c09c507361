#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "arith/arith.h"
#include "reference.h"

namespace {

std::vector<int> primes_up_to(int limit)
{
    std::vector<int> primes;
    for (int n = 2; n <= limit; ++n)
        if (is_prime_by_trial_division(n))
            primes.push_back(n);
    return primes;
}

// A table with a guard value above the limit, to see that nothing past it is written.
constexpr int guard = 777;

std::vector<int> guarded_table(int limit, int size)
{
    std::vector<int> table(size, 0);
    std::fill(table.begin() + std::min(limit + 1, size), table.end(), guard);
    return table;
}

TEST(SievePrimes, PacksThePrimesFollowedByZeros)
{
    for (int limit : {2, 3, 4, 5, 10, 100, 549, 1000, 40000}) {
        std::vector<int> table = guarded_table(limit, limit + 10);
        arith::sieve_primes(table, limit);
        const std::vector<int> primes = primes_up_to(limit);
        const auto count = static_cast<int>(primes.size());
        EXPECT_TRUE(std::equal(primes.begin(), primes.end(), table.begin())) << limit;
        for (int j = count; j <= limit; ++j)
            ASSERT_EQ(table[j], 0) << "limit " << limit << " entry " << j;
        for (int j = limit + 1; j < limit + 10; ++j)
            ASSERT_EQ(table[j], guard) << "limit " << limit << " entry " << j;
    }
}

TEST(SievePrimes, CountsAndLastPrimesAtTheProgramsLimits)
{
    std::vector<int> table(40001, 0);
    arith::sieve_primes(table, 40000);
    EXPECT_EQ(table[4202], 39989);
    EXPECT_EQ(table[4203], 0);
    EXPECT_EQ(table[3500], 32611);
    EXPECT_EQ(table[3833], 36097);

    std::array<int, 1000> small{};
    arith::sieve_primes(small, 100);
    EXPECT_EQ(small[0], 2);
    EXPECT_EQ(small[24], 97);
    EXPECT_EQ(small[25], 0);

    std::array<int, 8> four{};
    arith::sieve_primes(four, 4);
    EXPECT_EQ(four, (std::array<int, 8>{2, 3, 0, 0, 0, 0, 0, 0}));
}

// Limits on a prime square and on each side of it: p^2 is crossed off only by
// the base p, the last base whose square is within the limit, and only when the
// crossing reaches the limit itself. The tables have no entry past the limit,
// so a read or write beyond it is a fault under AddressSanitizer.
const int around_prime_squares[] = {2, 3, 4, 5, 8, 9, 10, 24, 25, 26, 48, 49, 50, 120, 121, 122,
                                    168, 169, 170, 288, 289, 290, 528, 529, 530, 960, 961, 962};

TEST(SievePrimes, LimitsAroundPrimeSquares)
{
    for (int limit : around_prime_squares) {
        std::vector<int> table(limit + 1, 0);
        arith::sieve_primes(table, limit);
        std::vector<int> expected = primes_up_to(limit);
        expected.resize(limit + 1, 0);
        EXPECT_EQ(table, expected) << "limit " << limit;
    }
}

TEST(SieveInPlace, LimitsAroundPrimeSquares)
{
    for (int limit : around_prime_squares) {
        std::vector<int> table(limit + 1, 0);
        arith::sieve_in_place(table, limit);
        for (int j = 0; j <= limit; ++j)
            ASSERT_EQ(table[j], is_prime_by_trial_division(j) ? j : 0) << "limit " << limit << " entry " << j;
    }
}

// A table of n entries inside a larger array of guards: the limit n - 1 is the
// last that fits, n and n + 1 are lowered to it, and no guard past the table
// changes.
TEST(SievePrimes, LimitAtAndJustBeyondTheEndOfTheTable)
{
    for (int n : {5, 10, 26, 50})
        for (int limit : {n - 2, n - 1, n, n + 1}) {
            std::vector<int> storage(n + 4, guard);
            std::fill(storage.begin(), storage.begin() + n, 0);
            arith::sieve_primes(std::span<int>(storage.data(), n), limit);
            std::vector<int> expected = primes_up_to(std::min(limit, n - 1));
            expected.resize(n, 0);
            expected.resize(n + 4, guard);
            EXPECT_EQ(storage, expected) << "table of " << n << ", limit " << limit;
        }
}

TEST(SieveInPlace, LimitAtAndJustBeyondTheEndOfTheTable)
{
    for (int n : {5, 10, 26, 50})
        for (int limit : {n - 2, n - 1, n, n + 1}) {
            std::vector<int> storage(n + 4, guard);
            std::fill(storage.begin(), storage.begin() + n, 0);
            arith::sieve_in_place(std::span<int>(storage.data(), n), limit);
            const int last = std::min(limit, n - 1);
            for (int j = 0; j < n + 4; ++j) {
                const int expected = j >= n ? guard : j <= last && is_prime_by_trial_division(j) ? j : 0;
                ASSERT_EQ(storage[j], expected) << "table of " << n << ", limit " << limit << ", entry " << j;
            }
        }
}

TEST(SievePrimes, LimitBelowTwoWritesNothing)
{
    for (int limit : {-5, 0, 1}) {
        std::array<int, 4> table{0, 0, guard, guard};
        arith::sieve_primes(table, limit);
        EXPECT_EQ(table, (std::array<int, 4>{0, 0, guard, guard})) << limit;
    }
}

TEST(SievePrimes, LimitBeyondTheTableSievesWhatTheTableHolds)
{
    std::array<int, 30> table{};
    arith::sieve_primes(table, 1000);
    const std::vector<int> primes = primes_up_to(29);
    EXPECT_TRUE(std::equal(primes.begin(), primes.end(), table.begin()));
    EXPECT_EQ(table[primes.size()], 0);

    std::array<int, 0> none{};
    arith::sieve_primes(none, 10);  // nothing to write, and nothing written
}

TEST(SieveInPlace, LeavesEachPrimeAtItsIndex)
{
    std::array<int, 1000> table{};
    table[550] = guard;
    arith::sieve_in_place(table, 549);
    int primes = 0;
    for (int j = 0; j <= 549; ++j) {
        ASSERT_EQ(table[j], is_prime_by_trial_division(j) ? j : 0) << j;
        primes += table[j] != 0;
    }
    EXPECT_EQ(primes, 101);
    EXPECT_EQ(table[547], 547);
    EXPECT_EQ(table[550], guard);
}

TEST(SieveInPlace, RebuildsTheSameTableAfterMarks)
{
    std::array<int, 1000> first{};
    arith::sieve_in_place(first, 549);
    std::array<int, 1000> marked = first;
    for (int j : {7, 11, 17, 43, 547})
        marked[j] = -1;
    marked[100] = -1;  // even a composite entry
    arith::sieve_in_place(marked, 549);
    EXPECT_EQ(marked, first);
}

TEST(SieveInPlace, LimitBeyondTheTableIsLowered)
{
    std::array<int, 12> table{};
    arith::sieve_in_place(table, 549);
    EXPECT_EQ(table, (std::array<int, 12>{0, 0, 2, 3, 0, 5, 0, 7, 0, 0, 0, 11}));
}

} // namespace
