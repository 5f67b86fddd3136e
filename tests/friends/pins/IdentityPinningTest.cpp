/*
 * Checks the rules that decide which friend keys are handed on. pinIdentities takes a state and a
 * list of friends, changes the state's pins and expectations in place and returns the judged list;
 * expect and forget edit the same two maps. An accepted friend's key is compared with its pin,
 * then, without a pin, with an expected fingerprint, and with neither it becomes the pin. These
 * functions work on the state alone, so no store or identity appears here.
 */
#include "friends/pins/IdentityPinning.hpp"

#include "friends/badges/InviteFingerprint.hpp"
#include "friends/fixtures/KeyStates.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

using Status = Friend::Status;
using test::keyOf;

const std::string keyText = core::base64Encode(core::Bytes(32, 7));
const std::string otherKeyText = core::base64Encode(core::Bytes(32, 8));

// flaggedByService stands in the record before it is judged, which lets a test see whether the
// judgement overwrites it.
Friend friendOf(std::string id, Status status, std::optional<std::string> key,
                bool flaggedByService = false) {
    Friend friendship{.id = std::move(id), .status = status, .publicKey = std::move(key)};
    friendship.identityChanged = flaggedByService;
    return friendship;
}

// One friend of a list judged against the state: what it is given back with, and what the state
// keeps of it afterwards.
struct PinCase {
    const char* name;
    Status status;
    std::optional<std::string> key;
    std::optional<KeyBytes> pin;
    std::optional<std::string> expectation;
    // True when the friend comes back with its key, false when the key is taken out of the record.
    bool keyGiven;
    bool flagged;
    std::optional<KeyBytes> pinAfter;
    bool expectationKept;
};

TEST(IdentityPinning, GivesAFriendsKeyOnlyWhenItIsThePinnedOne) {
    const std::string fingerprint = InviteFingerprint::of(keyOf(7).bytes);
    const std::string otherFingerprint = InviteFingerprint::of(keyOf(8).bytes);
    std::string strayBits = keyText;
    // The 32 bytes take 43 digits and one "=", so index 42 is the last digit. It is 'c' (28,
    // binary 011100) for bytes of 7, and 'd' sets a bit that a lenient decoder would ignore,
    // giving a second text for the same key.
    strayBits[42] = static_cast<char>(strayBits[42] + 1); // the last digit before "=" carries 2 unused bits
    // A key that is missing or unreadable is withheld without a flag; only a readable key that
    // contradicts the pin or the expectation is flagged. Once a pin exists the expectation no
    // longer counts, and it is cleared when the pinned key is seen again.
    const PinCase cases[] = {
        {"first sight pins", Status::accepted, keyText, {}, {}, true, false, keyOf(7), false},
        {"the pinned key again", Status::accepted, keyText, keyOf(7), {}, true, false, keyOf(7), false},
        {"another key than the pin",
         Status::accepted,
         otherKeyText,
         keyOf(7),
         {},
         false,
         true,
         keyOf(7),
         false},
        {"pending", Status::pending, keyText, {}, {}, false, false, {}, false},
        {"blocked", Status::blocked, keyText, {}, {}, false, false, {}, false},
        {"no key", Status::accepted, {}, keyOf(7), {}, false, false, keyOf(7), false},
        {"31 bytes",
         Status::accepted,
         core::base64Encode(core::Bytes(31, 7)),
         {},
         {},
         false,
         false,
         {},
         false},
        {"base64 without its padding",
         Status::accepted,
         keyText.substr(0, 43),
         {},
         {},
         false,
         false,
         {},
         false},
        {"base64 with a line break",
         Status::accepted,
         keyText.substr(0, 20) + "\n" + keyText.substr(20),
         {},
         {},
         false,
         false,
         {},
         false},
        {"base64 with stray bits", Status::accepted, strayBits, {}, {}, false, false, {}, false},
        {"the expected fingerprint",
         Status::accepted,
         keyText,
         {},
         fingerprint,
         true,
         false,
         keyOf(7),
         false},
        {"another fingerprint", Status::accepted, keyText, {}, otherFingerprint, false, true, {}, true},
        {"a pin outweighs the expectation", Status::accepted, keyText, keyOf(7), otherFingerprint, true,
         false, keyOf(7), false},
        {"pending keeps its expectation", Status::pending, keyText, {}, fingerprint, false, false, {}, true},
    };
    for (const auto& c : cases) {
        auto state = test::stateWith("h-Home1", 0, 0);
        if (c.pin) state.pins["h-Friend"] = *c.pin;
        // emplace() creates the map first, since the state starts without one.
        if (c.expectation) state.expected.emplace()["h-Friend"] = *c.expectation;
        // The service's flag goes in as true for every case, so the cases that expect false also
        // show that the incoming flag is replaced.
        const auto judged = pinning::pinIdentities(state, {friendOf("h-Friend", c.status, c.key, true)});
        ASSERT_EQ(judged.size(), 1u);
        EXPECT_EQ(judged[0].publicKey, c.keyGiven ? c.key : std::nullopt) << c.name;
        EXPECT_EQ(judged[0].identityChanged, c.flagged) << c.name;
        const auto pin = state.pins.find("h-Friend");
        EXPECT_EQ(pin == state.pins.end() ? std::nullopt : std::optional(pin->second), c.pinAfter) << c.name;
        EXPECT_EQ(state.expected && state.expected->contains("h-Friend"), c.expectationKept) << c.name;
    }
}

TEST(IdentityPinning, WithAThousandPinsANewFriendIsWithheldUnflaggedAndPinnedOnesKeepTheirKeys) {
    // A thousand pins is the bound. The new friend comes first in the list so that its refusal is
    // seen not to stop the judging of friend-5 after it.
    auto state = test::stateWith("h-Home1", 0, 1000);
    const std::string pinnedKey = core::base64Encode(state.pins.at("friend-5").bytes);
    const auto judged = pinning::pinIdentities(state, {friendOf("h-New", Status::accepted, keyText),
                                                       friendOf("friend-5", Status::accepted, pinnedKey)});
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(judged[0].id, "h-New") << "the list keeps its order";
    EXPECT_EQ(judged[0].publicKey, std::nullopt);
    EXPECT_EQ(judged[0].identityChanged, false);
    EXPECT_EQ(judged[1].publicKey, pinnedKey);
    EXPECT_EQ(state.pins.size(), 1000u) << "nothing pinned, nothing dropped";
    EXPECT_FALSE(state.pins.contains("h-New"));
}

TEST(IdentityPinning, PinsOfFriendsMissingFromTheListStay) {
    auto state = test::stateWith("h-Home1", 0, 3);
    const auto before = state.pins;
    // Absence from a list does not count as forgetting, so even an empty list leaves the pins
    // alone.
    EXPECT_TRUE(pinning::pinIdentities(state, {}).empty());
    EXPECT_EQ(state.pins, before);
}

TEST(IdentityPinning, ExpectationsStopAtTwoHundredButExistingOnesAreStillReplaced) {
    auto fresh = test::stateWith("h-Home1", 0, 0);
    EXPECT_TRUE(pinning::expect(fresh, "h-Invited", "AAAAAAAAAAAAAA"));
    EXPECT_EQ(fresh.expected, (std::map<std::string, std::string>{{"h-Invited", "AAAAAAAAAAAAAA"}}));

    auto full = test::stateWith("h-Home1", 0, 0, 200);
    const auto before = full;
    // The result says whether the state took the expectation: with 200 held, a new id is refused
    // while a held id can still change its value.
    EXPECT_FALSE(pinning::expect(full, "h-New", "BBBBBBBBBBBBBB"));
    EXPECT_EQ(full, before) << "dropped silently";
    EXPECT_TRUE(pinning::expect(full, "invited-7", "BBBBBBBBBBBBBB"));
    EXPECT_EQ(full.expected->at("invited-7"), "BBBBBBBBBBBBBB");
    EXPECT_EQ(full.expected->size(), 200u);
}

TEST(IdentityPinning, ForgettingDropsThePinAndTheExpectation) {
    auto state = test::stateWith("h-Home1", 0, 2, 2);
    // friend-1 gets both a pin and an expectation, so one call has two maps to clear: pins go from
    // 2 to 1 and expectations from 3 to 2.
    state.expected->emplace("friend-1", "AAAAAAAAAAAAAA");
    pinning::forget(state, "friend-1");
    EXPECT_FALSE(state.pins.contains("friend-1"));
    EXPECT_FALSE(state.expected->contains("friend-1"));
    EXPECT_EQ(state.pins.size(), 1u);
    EXPECT_EQ(state.expected->size(), 2u);

    auto withoutExpectations = test::stateWith("h-Home1", 0, 1);
    pinning::forget(withoutExpectations, "friend-0");
    EXPECT_TRUE(withoutExpectations.pins.empty());
    EXPECT_EQ(withoutExpectations.expected, std::nullopt) << "not made by forgetting";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
