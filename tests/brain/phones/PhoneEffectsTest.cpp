/*
 * Tests how phone effects, given as lists of words, are read and carried out. The first word names
 * the effect and the following ones are roles or exact keywords; roles are looked up in a map from
 * name to pet. readCrumbs and readTaxVisit only parse, while applyPhone also changes the household
 * and returns events, or an empty list if the words don't fit.
 */
#include "brain/phones/PhoneEffects.hpp"
#include "brain/phones/PhonesEvents.hpp"
#include "PhoneWorld.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

TEST(PhoneEffectWords, CrumbsReadAsAPositiveAmountOrNotAtAll) {
    // The whole text must be digits after at most one plus sign, with no spaces. Zero and
    // negatives count as no amount, and the largest int still reads while a longer number is
    // refused rather than wrapped.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"7", 7},           {"+7", 7},           {"-3", std::nullopt}, {"0", std::nullopt},
        {"", std::nullopt}, {"12a", std::nullopt}, {" 5", std::nullopt}, {"++7", std::nullopt},
        {"12345678901234567890", std::nullopt},   {"2147483647", 2147483647},
    };
    for (const auto& [text, crumbs] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(phones::readCrumbs(text), crumbs);
    }
}

TEST(PhoneEffectWords, ATaxEffectNamesItsPetsByRoleWithADashForNone) {
    const core::Uuid pet = core::Uuid::random();
    const core::Uuid tipster = core::Uuid::random();
    // The dash is bound to a real pet on purpose. The visit below must still have no officer,
    // which proves that the dash is handled before the map is asked.
    const std::map<std::string, core::Uuid> roles{{"a", pet}, {"b", tipster}, {"-", tipster}};
    // After the kind and outcome come the pet, the officer and the informant. The belonging param
    // does not fit and is left out without failing the visit.
    const auto visit = phones::readTaxVisit({"audit", "owes", "a", "-", "b"}, roles,
                                            {{"thing", "snacks"}, {"crumbs", "+4"}, {"belonging", "nope"}});
    ASSERT_TRUE(visit);
    EXPECT_EQ(*visit, (phones::TaxVisit{.kind = TaxKind::audit, .outcome = TaxOutcome::owes, .pet = pet,
                                        .informant = tipster, .topic = "snacks", .crumbs = 4}));
    // The officer and informant words may be missing at the end, which reads the same as none. The
    // pet is required.
    const auto short_ = phones::readTaxVisit({"tip", "clear", "a"}, roles, {});
    ASSERT_TRUE(short_);
    EXPECT_FALSE(short_->officer || short_->informant);
    // Kinds and outcomes match by exact spelling, so a capital letter is enough to refuse the
    // visit.
    EXPECT_FALSE(phones::readTaxVisit({"Audit", "owes", "a"}, roles, {}));
    EXPECT_FALSE(phones::readTaxVisit({"audit", "paid", "a"}, roles, {}));
    EXPECT_FALSE(phones::readTaxVisit({"audit", "owes", "-"}, roles, {})) << "a dash is never a pet";
}

struct PhoneEffects : testing::TwoPhones {
    std::map<std::string, core::Uuid> roles{{"a", miso}, {"b", pip}};

    BrainEvents apply(std::vector<std::string> words) { return phones::applyPhone(brain, words, roles); }
    // Reads the raw template, so the expected texts below keep their {a} placeholder. It needs at
    // least one memory to exist.
    std::string lastMemory() { return brain.household.memories.back().templateText; }
};

TEST_F(PhoneEffects, MessagesAndCallsReadTheirFourthWordExactly) {
    EXPECT_TRUE(apply({"dm", "a", "b"}).empty());
    EXPECT_TRUE(apply({"dm", "a", "c", "warm"}).empty()) << "an unbound role";
    ASSERT_FALSE(apply({"dm", "a", "b", "warm"}).empty());
    EXPECT_EQ(lastMemory(), "{a} messaged me. Smiling.");
    apply({"dm", "a", "b", "cold"});
    EXPECT_EQ(lastMemory(), "Left {a} on read. Not ready to talk.");
    // Only the exact word yes answers a call. With a capital it counts as declined, where an
    // effect with a wrong first word does nothing at all.
    apply({"call", "a", "b", "Yes"});
    EXPECT_EQ(lastMemory(), "Declined {a}'s call. Not now.");
    apply({"call", "a", "b", "yes"});
    EXPECT_EQ(lastMemory(), "Picked up when {a} called. Good talk.");
    EXPECT_TRUE(apply({"WrongChat", "a", "b", "a"}).empty());
}

TEST_F(PhoneEffects, AnUnblockLiftsTheBlockWhicheverMadeIt) {
    // The block names Miso first, but the effect has Pip doing the unblocking. The pair is matched
    // in either order, and the memory goes to the second role, Miso.
    world.phones().blocks.push_back(PhoneBlock{brain.newID(), miso, pip, brain.household.day, brain.household.day + 2, false});
    const BrainEvents events = apply({"unblock", "b", "a"});
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events.front().is<event::Unblocked>());
    EXPECT_FALSE(phones::isBlocked(brain, miso, pip));
    EXPECT_EQ(lastMemory(), "{a} unblocked me. Phew.");
    EXPECT_EQ(brain.household.memories.back().owner, miso) << "the one it was lifted for";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
