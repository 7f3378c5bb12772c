#include "state_space.h"
#include "value_function.h"

#include <atomic>
#include <memory>
#include <bit>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <gtest/gtest.h>

using namespace hexaroll;
using namespace hexaroll::strategy;

namespace {

// A throw more in the account is never worth less: the shipped table must rise (or stay) from
// every throw count to the next, in every state, or the engine would waste throws.
TEST(ValueTable, NeverFallsWhenAThrowIsAdded)
{
    const FittedValues &table = FittedValues::shipped();
    ASSERT_FALSE(table.empty());
    // All 700 million pairs, the masks shared out among a few threads.
    constexpr int kThreads = 4;
    std::atomic<long long> pairs{0};
    std::mutex firstMutex;
    std::vector<std::string> falls;
    auto sweep = [&](int id) {
        std::array<float, kMaxThrows + 1> run{};
        long long mine = 0;
        for (std::uint32_t mask = std::uint32_t(id); mask < kAllUsed; mask += kThreads) {
            const int count = throwCounts(std::popcount(mask));
            for (int upper : UpperStates::instance().sums(mask)) {
                table.values(mask, upper, minThrows(0), count, run.data());
                for (int k = 1; k < count; ++k) {
                    if (run[k] < run[k - 1]) {
                        std::lock_guard lock(firstMutex);
                        if (falls.size() < 10) {
                            falls.push_back("mask " + std::to_string(mask) + " upper " +
                                            std::to_string(upper) + ": " +
                                            std::to_string(run[k - 1]) + " at " +
                                            std::to_string(k + 2) + " throws, " +
                                            std::to_string(run[k]) + " at " +
                                            std::to_string(k + 3));
                        }
                    }
                }
                mine += count - 1;
            }
        }
        pairs += mine;
    };
    std::vector<std::thread> workers;
    for (int id = 0; id < kThreads; ++id) {
        workers.emplace_back(sweep, id);
    }
    for (std::thread &w : workers) {
        w.join();
    }
    for (const std::string &fall : falls) {
        ADD_FAILURE() << fall;
    }
    EXPECT_GT(pairs.load(), 670'000'000LL) << "every pair of neighbouring throw counts";
}

// The values read one at a time are those read as a run, and the pooling keeps the run as
// near to the fitted parts as a rising run can: where the parts already rise it changes
// nothing.
TEST(ValueTable, ValuesOneByOneAreTheRunAndRisingFitsStayAsFitted)
{
    const FittedValues &table = FittedValues::shipped();
    const struct
    {
        std::uint32_t mask;
        int upper;
    } states[] = {{0, 0}, {0x3F, kDecided}, {0x40, 0}, {0x12345, 20}, {0xF0000, 30}};
    for (const auto &s : states) {
        const int upper = canonicalUpper(s.upper, s.mask);
        const int count = throwCounts(std::popcount(s.mask));
        std::array<float, kMaxThrows + 1> run{};
        table.values(s.mask, upper, minThrows(0), count, run.data());
        bool rising = true;
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(table.value(s.mask, upper, k + 3), run[k]) << s.mask << " " << k + 3;
            rising = rising && (k == 0 || table.fittedSum(s.mask, upper, k + 3) >=
                                              table.fittedSum(s.mask, upper, k + 2));
        }
        if (rising) {
            for (int k = 0; k < count; ++k) {
                EXPECT_EQ(run[k], table.fittedSum(s.mask, upper, k + 3));
            }
        }
    }
}

// The shipped table reads its numbers where they are linked in; one read back from its bytes
// owns them. Either kind copied or moved must still read the same values once the original
// is gone (a copy that kept the original's numbers would read freed memory).
TEST(ValueTable, CopiesAndReadBackTablesReadTheSameValues)
{
    const FittedValues &shipped = FittedValues::shipped();
    const std::vector<unsigned char> bytes = shipped.serialize();
    FittedValues copied;
    FittedValues moved;
    {
        auto parsed = std::make_unique<FittedValues>();
        ASSERT_TRUE(parsed->parse(bytes));
        copied = *parsed;
        moved = std::move(*parsed);
        EXPECT_TRUE(parsed->empty());
    }
    const FittedValues shippedCopy = shipped;
    EXPECT_EQ(copied.serialize(), bytes);
    EXPECT_EQ(moved.serialize(), bytes);
    EXPECT_EQ(shippedCopy.serialize(), bytes);
    const struct
    {
        std::uint32_t mask;
        int upper;
        int throws;
    } states[] = {{0, 0, 3}, {0x12345, 20, 9}, {0xF0000, 30, 17}, {kAllUsed & ~3U, 0, 40}};
    for (const auto &s : states) {
        const int upper = canonicalUpper(s.upper, s.mask);
        const float expected = shipped.value(s.mask, upper, s.throws);
        EXPECT_EQ(copied.value(s.mask, upper, s.throws), expected) << s.mask;
        EXPECT_EQ(moved.value(s.mask, upper, s.throws), expected) << s.mask;
        EXPECT_EQ(shippedCopy.value(s.mask, upper, s.throws), expected) << s.mask;
    }
    FittedValues wrong;
    std::vector<unsigned char> truncated(bytes.begin(), bytes.end() - 2);
    EXPECT_FALSE(wrong.parse(truncated));
    std::vector<unsigned char> oldVersion = bytes;
    oldVersion[4] = 3;
    EXPECT_FALSE(wrong.parse(oldVersion));
    EXPECT_TRUE(wrong.empty());
}

} // namespace
