/*
 * Pins down the exact output of the random generator, the seeds derived for it and its saved form.
 * Many tests copy the generator, make the expected raw draws on the copy and then compare the two
 * for equality. That checks both the result and how many draws a call used, which matters because
 * an extra or missing draw shifts everything drawn later from the same stream. The Seed tests
 * cover how household, day and stream name become a generator, and the last test covers saving and
 * resuming one.
 */
#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/random/Seed.hpp"
#include "core/codec/Json.hpp"
#include "core/PCG32.hpp"
#include "core/codec/RecordHash.hpp"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

const core::Uuid kHousehold = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");

// The common starting point: a fresh generator with seed 42 and sequence 54, equal on each call.
core::PCG32 reference() {
    return core::PCG32::seeded(42, 54);
}

// The generator after `draws` plain draws.
core::PCG32 after(core::PCG32 g, int draws) {
    // The generator is passed by value, so the caller's own one does not move.
    for (int i = 0; i < draws; ++i)
        g.next32();
    return g;
}

TEST(PCG32, MatchesThePublishedGenerator) {
    core::PCG32 g = reference();
    EXPECT_EQ(g.next32(), 2707161783u);
    EXPECT_EQ(g.next32(), 2068313097u);
    EXPECT_EQ(g.next32(), 3122475824u);
    // The increment is the sequence shifted left by one with the lowest bit set: 54 * 2 + 1 = 109.
    // The shift is also why bit 63 of the sequence has no effect below.
    EXPECT_EQ(reference().increment, 109u);
    EXPECT_EQ(core::PCG32::seeded(42, 54 | (1ULL << 63)), reference())
        << "the top bit of the sequence is dropped";
    EXPECT_NE(core::PCG32::seeded(42, 55), reference());
}

TEST(PCG32, WideDrawsAndUnits) {
    core::PCG32 g = reference();
    core::PCG32 copy = g;
    const std::uint64_t high = copy.next32();
    const std::uint64_t low = copy.next32();
    // A 64-bit draw is two 32-bit draws, high half first; swapping the halves would change every
    // wide result.
    EXPECT_EQ(g.next(), (high << 32) | low);
    EXPECT_EQ(g, copy);

    copy = g;
    // The largest draw gives 4294967295 / 4294967296, which a double holds exactly, so a unit
    // stays below 1.
    EXPECT_EQ(g.unit(), copy.next32() / 4294967296.0);
    for (int i = 0; i < 1000; ++i) {
        const double u = g.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(PCG32, IntegersInClosedRanges) {
    core::PCG32 g = reference();
    EXPECT_EQ(g.intIn(5, 5), 5);
    EXPECT_EQ(g, after(reference(), 1)) << "a one-value range still draws";

    core::PCG32 copy = g;
    // The range -3 to 9 holds 13 values. The second reference output is 2068313097, which leaves 6
    // modulo 13, so the result is 3.
    EXPECT_EQ(g.intIn(-3, 9), -3 + static_cast<int>(copy.next32() % 13));

    bool seen[6] = {};
    for (int i = 0; i < 600; ++i) {
        const int v = g.intIn(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen[v - 1] = true;
    }
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; }));

    // The whole int range is 2^32 values: one draw covers it.
    copy = g;
    // The count of values, 2^32, would wrap to 0 in 32 bits and cannot be a 32-bit modulus. The
    // expected sum is formed in unsigned arithmetic, where wrapping is defined.
    EXPECT_EQ(g.intIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              static_cast<int>(static_cast<std::uint32_t>(std::numeric_limits<int>::min()) + copy.next32()));
    EXPECT_EQ(g, copy);
}

TEST(PCG32, EmptyAndOversizedRangesStaySafe) {
    core::PCG32 g = reference();
    EXPECT_EQ(g.intIn(3, 1), 3) << "an empty range answers its lower bound";
    EXPECT_EQ(g, after(reference(), 1)) << "and still makes its one draw";
    // Here hi - lo + 1 is 0, and for (3, 1) it is -1, so neither could serve as a modulus.
    EXPECT_EQ(g.intIn(0, -1), 0);

    // More than 2^32 values: two draws, the result stays inside the range.
    constexpr std::int64_t lo = -(std::int64_t{1} << 40);
    constexpr std::int64_t hi = std::int64_t{1} << 40;
    core::PCG32 copy = g;
    const std::int64_t wide = g.intIn(lo, hi);
    // The range holds 2^41 + 1 values, more than one 32-bit draw can reach, so the remainder is
    // taken from a 64-bit draw.
    EXPECT_EQ(wide, lo + static_cast<std::int64_t>(copy.next() % static_cast<std::uint64_t>(hi - lo + 1)));
    EXPECT_EQ(g, copy);
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t v = g.intIn(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }

    copy = g;
    constexpr auto min64 = std::numeric_limits<std::int64_t>::min();
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
    // All 2^64 values are allowed and their count wraps to 0 in 64 bits, so the raw draw is added
    // to the minimum without a modulus.
    EXPECT_EQ(g.intIn(min64, max64),
              static_cast<std::int64_t>(static_cast<std::uint64_t>(min64) + copy.next()));
    EXPECT_EQ(g.intIn(std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()), copy.next());
}

TEST(PCG32, DoublesAndChances) {
    core::PCG32 g = reference();
    // The interval is half open, but with equal ends the lower bound is still returned.
    EXPECT_EQ(g.doubleIn(2.5, 2.5), 2.5);
    for (int i = 0; i < 1000; ++i) {
        const double v = g.doubleIn(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
    }
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(g.chance(0));
        ASSERT_FALSE(g.chance(-0.5));
        ASSERT_TRUE(g.chance(1));
        ASSERT_TRUE(g.chance(7));
        hits += g.chance(0.25) ? 1 : 0;
    }
    // About 250 hits are expected from 1000 tries at 0.25. The seed is fixed, so the count is the
    // same on each run.
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 300);
    const core::PCG32 before = g;
    g.chance(0);
    // Since the draw is made anyway, a chance that drops to 0 does not shift the later draws of
    // its stream.
    EXPECT_EQ(g, after(before, 1)) << "a certain outcome still draws";
}

TEST(PCG32, PickAndShuffle) {
    core::PCG32 g = reference();
    EXPECT_FALSE(g.pick(std::vector<int>{}));
    EXPECT_EQ(g, reference()) << "nothing to pick: no draw";

    const std::vector<std::string> names = {"Pip", "Mo", "Bo"};
    core::PCG32 copy = g;
    // The first reference output, 2707161783, is divisible by 3, so this picks index 0, "Pip".
    EXPECT_EQ(g.pick(names), names[copy.next32() % 3]);

    EXPECT_EQ(g.shuffled(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(g.shuffled(std::vector<int>{7}), std::vector<int>{7});
    // The copy has made just the one draw for pick, so equality shows that both short shuffles
    // drew nothing.
    EXPECT_EQ(g, copy) << "nothing to shuffle: no draw";

    const core::PCG32 before = g;
    const auto two = g.shuffled(std::vector<int>{1, 2});
    EXPECT_EQ(g, after(before, 1));
    EXPECT_TRUE(two == (std::vector<int>{1, 2}) || two == (std::vector<int>{2, 1}));

    // Fisher-Yates from the end, one draw per position.
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7};
    copy = g;
    // Eight values take seven draws, with moduli from 8 down to 2. Position 0 needs none, as
    // nothing is left to swap it with.
    for (std::size_t i = expected.size() - 1; i >= 1; --i)
        std::swap(expected[i], expected[copy.next32() % (i + 1)]);
    EXPECT_EQ(g.shuffled(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), expected);
    EXPECT_EQ(g, copy);
}

TEST(PCG32, WeightedNeverPicksNonPositiveWeights) {
    core::PCG32 g = reference();
    EXPECT_FALSE(g.weighted(std::vector<std::pair<char, double>>{}));
    EXPECT_FALSE(g.weighted(std::vector<std::pair<char, double>>{{'a', 0}, {'b', -2}}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with everything, so it does not count as a positive weight.
    EXPECT_FALSE(g.weighted(std::vector<std::pair<char, double>>{{'a', nan}}));
    EXPECT_EQ(g, reference()) << "no positive weight: no draw";

    const std::vector<std::pair<char, double>> choices = {
        {'z', 0}, {'a', 1}, {'n', -5}, {'b', 3}, {'q', nan}};
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const core::PCG32 before = g;
        const auto v = g.weighted(choices);
        ASSERT_TRUE(v);
        ASSERT_EQ(g, after(before, 1));
        ++counts[*v];
    }
    // The size is checked first because counts['b'] would insert a missing key.
    EXPECT_EQ(counts.size(), 2u) << "only 'a' and 'b'";
    EXPECT_GT(counts['b'], 2800);
    EXPECT_LT(counts['b'], 3200);

    // The walk: r = unit × total picks the first value whose cumulative weight passes r.
    core::PCG32 copy = g;
    // Only 1 and 3 count, for a total of 4. A unit of 0.2 gives r = 0.8 and 'a'; a unit of 0.25
    // gives r = 1, which is no longer below 1, and so 'b'.
    const double r = copy.unit() * 4;
    EXPECT_EQ(g.weighted(choices), r < 1 ? 'a' : 'b');
}

TEST(PCG32, SoftmaxFavoursHighScores) {
    core::PCG32 g = reference();
    EXPECT_FALSE(g.softmax(std::vector<std::pair<int, double>>{}, 1));
    EXPECT_EQ(g, reference());

    const std::vector<std::pair<int, double>> scores = {{1, 0.2}, {2, 0.9}, {3, 0.5}};
    for (int i = 0; i < 200; ++i) {
        // Three copies of one state make the same draw, so any difference in the picks could come
        // only from the temperature.
        core::PCG32 atZero = g;
        core::PCG32 atFloor = g;
        const auto cold = g.softmax(scores, 0.01);
        ASSERT_EQ(atZero.softmax(scores, 0), cold) << "temperatures below 0.01 count as 0.01";
        ASSERT_EQ(atFloor.softmax(scores, -3), cold);
        // At 0.01 the lead of 0.9 over 0.5 becomes a factor of e^40, so the best score wins all
        // 200 rounds.
        ASSERT_EQ(cold, 2);
        ASSERT_EQ(g, atZero);
    }
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[*g.softmax(scores, 1)];
    EXPECT_EQ(counts.size(), 3u) << "a warm softmax still tries everything";
    // At temperature 1 the weights are e^0.9, e^0.5 and e^0.2, or about 2.46, 1.65 and 1.22. Of
    // 3000 picks, roughly 1380, 930 and 690 are expected.
    EXPECT_GT(counts[2], counts[3]);
    EXPECT_GT(counts[3], counts[1]);
}

TEST(Seed, HashesListsWithASeparator) {
    EXPECT_EQ(Seed::hash({"abc"}), 18165309246051714780ULL);
    EXPECT_EQ(Seed::hash(std::vector<std::string>{"abc"}), 18165309246051714780ULL);
    EXPECT_EQ(Seed::hash({}), 14695981039346656037ULL);
    EXPECT_EQ(Seed::hash({""}), (14695981039346656037ULL ^ 0xFF) * 1099511628211ULL);
    // Both lists contain the letters abc; only the separator mixed in between the strings keeps
    // their hashes apart.
    EXPECT_NE(Seed::hash({"a", "bc"}), Seed::hash({"ab", "c"}));
    EXPECT_NE(Seed::hash({"ab"}), Seed::hash({"ab", ""}));
    EXPECT_EQ(Seed::hash({"Zoë", "7"}), Seed::hash(std::vector<std::string>{"Zoë", "7"}));
}

TEST(Seed, GeneratorsPerHouseholdDayAndStream) {
    const core::PCG32 fight12 = Seed::generator(kHousehold, 12, "fight");
    EXPECT_EQ(fight12, Seed::generator(kHousehold, 12, "fight"));
    // The seed hashes the household's uppercase text, the day in decimal and the stream name; the
    // sequence hashes the stream name alone. Changing any of these text forms would change every
    // derived generator.
    EXPECT_EQ(fight12,
              core::PCG32::seeded(Seed::hash({"0F8FAD5B-D9CB-469F-A165-70867728950E", "12", "fight"}),
                                  Seed::hash({"fight"})));

    const core::PCG32 fight13 = Seed::generator(kHousehold, 13, "fight");
    EXPECT_NE(fight13.state, fight12.state);
    EXPECT_EQ(fight13.increment, fight12.increment) << "the day changes the seed, not the sequence";
    EXPECT_NE(Seed::generator(kHousehold, 12, "adopt").increment, fight12.increment);
    EXPECT_NE(Seed::generator(core::Uuid::random(), 12, "fight"), fight12);

    EXPECT_EQ(Seed::generator(kHousehold, -3, "behavior"),
              core::PCG32::seeded(Seed::hash({"0F8FAD5B-D9CB-469F-A165-70867728950E", "-3", "behavior"}),
                                  Seed::hash({"behavior"})));
    // The same key indexes the household's rngStates, so its format must stay the same for a
    // stored generator to be found.
    EXPECT_EQ(Seed::streamKey("fight", 12), "fight#12");
    EXPECT_EQ(Seed::streamKey("feed.likes", -1), "feed.likes#-1");
}

TEST(PCG32, SavedGeneratorsContinueWhereTheyStopped) {
    core::PCG32 g = reference();
    for (int i = 0; i < 5; ++i)
        g.next32();
    const std::string text = core::encodeText(g).value();
    EXPECT_EQ(text, R"({"increment":109,"state":)" + std::to_string(g.state) + "}");

    core::PCG32 big;
    // Both words lie far above 2^53, where a double can no longer hold every integer, so a codec
    // that went through double would lose digits.
    big.state = 18446744073709551615ULL;
    big.increment = 18165309246051714781ULL;
    EXPECT_EQ(core::encodeText(big).value(), R"({"increment":18165309246051714781,"state":18446744073709551615})");
    testing::expectRoundTrip(big);

    auto back = core::decodeText<core::PCG32>(text);
    ASSERT_TRUE(back) << back.error().describe();
    EXPECT_EQ(core::hashValue(*back), core::hashValue(g));
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(back->next32(), g.next32());

    using J = core::Json;
    // Each case breaks one field of a valid record, and its last entry names that field.
    testing::expectEachCaseFails(
        big, {
                 {"missing state", [](J& j) { j.erase("state"); }, "state"},
                 {"missing increment", [](J& j) { j.erase("increment"); }, "increment"},
                 {"negative", [](J& j) { j["state"] = -1; }, "state"},
                 {"as a double", [](J& j) { j["state"] = 1.8446744073709552e19; }, "state"},
                 {"as text", [](J& j) { j["increment"] = "109"; }, "increment"},
                 {"null", [](J& j) { j["increment"] = nullptr; }, "increment"},
             });
    // This is 2^64, one more than the largest state accepted above.
    const auto tooBig = core::decodeText<core::PCG32>(R"({"state":18446744073709551616,"increment":1})");
    EXPECT_FALSE(tooBig) << "a word past 64 bits";
}

} // namespace
} // namespace kobble::brain
