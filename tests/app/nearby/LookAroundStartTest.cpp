/*
 * Drives starts of look around through LookRig's fakes and checks what the person is told, what
 * gets stored and whether a run comes on. A start first passes the checks that need no waiting,
 * then asks for a pass, then waits for the version check, and last has its run made and started. A
 * pass ask stays in `passAsks` until it is answered, and `answerVersionAtOnce = false` holds the
 * version check as well, so a test can change things between two steps. `start` stops at the first
 * held wait, while `switchOn` goes all the way and fails the test otherwise.
 */
#include "LookRig.hpp"

#include "nearby/look/NearbyLookPass.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

// Compared with the optional string that `start` returns, so the whole wording has to match, not
// the pointer.
const char* const nicknameRefused = "Pick a nickname of up to 20 letters or numbers, without links, numbers that look "
                                    "like a phone number, or words we don't allow.";

TEST(LookAround, StaysOffAndSaysWhyWhenItCannotStart) {
    struct Case {
        const char* name;
        // Breaks one precondition of a rig that could otherwise start, so the status can come from
        // that one alone.
        std::function<void(LookRig&)> arrange;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"too young", [](LookRig& r) { r.doors.oldEnough = false; },
         "Friends and LAN Mode are for people aged 13 and over, so they aren't available right now."},
        {"offline", [](LookRig& r) { r.doors.online = false; },
         "Look around is off while Kobble is in Offline mode (Settings \u203A Privacy)."},
        {"no friends name", [](LookRig& r) { r.doors.settings.friendsDisplayName.reset(); }, "Join Friends first."},
        {"no identity", [](LookRig& r) { r.doors.identityPresent = false; }, "Join Friends first."},
        {"not registered", [](LookRig& r) { r.calls->registered = false; }, "Join Friends first."},
        {"no identity key", [](LookRig& r) { r.calls->identity.reset(); }, "Join Friends first."},
        {"no pass key", [](LookRig& r) { r.configuredPassKey.reset(); },
         "Look around isn't available in this version yet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        c.arrange(rig);
        // The reason comes back from the call itself because these checks run before anything is
        // waited for; a refusal given after the pass would leave `start` returning none.
        EXPECT_EQ(rig.start(), c.status);
        EXPECT_FALSE(rig.look->lookOn());
        EXPECT_EQ(rig.look->lookStatus(), c.status);
        EXPECT_TRUE(rig.calls->passAsks.empty());
        // The run maker sets `run` as soon as it makes one, so null means the start never got that
        // far.
        EXPECT_EQ(rig.run, nullptr);
    }
}

TEST(LookAround, TakesTheNicknameOnlyExactlyAsTypedButForTheEnds) {
    struct Case {
        const char* typed;
        // The nickname the run carries. An empty entry falls back to a name made from the pet's,
        // which is shown but not stored.
        std::optional<std::string> shown;  // none: refused
        std::optional<std::string> stored;
    };
    // Only the ends are trimmed: "  Bee \n" becomes "Bee", but the double space inside "Bee  Bee"
    // is refused rather than closed up. The last entry has 21 letters, one more than the limit of
    // 20.
    const std::vector<Case> cases = {
        {"  Bee \n", "Bee", "Bee"},
        {"", "Mochi's human", std::nullopt},
        {" \t ", "Mochi's human", std::nullopt},
        {"see kobble.example", std::nullopt, std::nullopt},
        {"call 555 123 4567", std::nullopt, std::nullopt},
        {"Bee  Bee", std::nullopt, std::nullopt},
        {"abcdefghijklmnopqrstu", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LookRig rig;
        // An earlier name tells the outcomes apart: a refusal leaves it, a typed name replaces it
        // and an empty entry clears it.
        rig.doors.settings.lookAroundName = "Earlier";
        if (!c.shown) {
            EXPECT_EQ(rig.start(c.typed), nicknameRefused);
            EXPECT_TRUE(rig.calls->passAsks.empty());
            EXPECT_EQ(rig.doors.settings.lookAroundName, "Earlier");
            continue;
        }
        rig.switchOn(c.typed);
        EXPECT_EQ(rig.run->setup.nick, *c.shown);
        EXPECT_EQ(rig.doors.settings.lookAroundName, c.stored);
    }
}

TEST(LookAround, ShowsSomeoneNearbyAndTheOrangeCatWithoutPets) {
    LookRig rig;
    // Both go after the rig has built its glue, so the glue has to ask for the pet and its name
    // when it starts, not when it is made.
    rig.pet.reset();
    rig.petName.reset();
    rig.switchOn("");
    EXPECT_EQ(rig.run->setup.nick, "Someone nearby");
    EXPECT_EQ(rig.run->setup.look, (nearby::NearbyLook{.kind = "cat", .coat = "cat.orange", .outfit = {}}));
}

TEST(LookAround, ShowsThePetWithSixOutfitItemsAtMost) {
    LookRig rig;
    // Seven items, one over the limit, so "g" or another has to go. No run is needed to ask for
    // the look.
    rig.pet = SenderPet{.kind = "dog", .coat = "dog.brown", .outfit = {"a", "b", "c", "d", "e", "f", "g"}};
    const auto shown = rig.look->lookCarrierLook();
    EXPECT_EQ(shown.outfit.size(), 6u);
}

TEST(LookAround, StartsARunThatVouchesForItsOwnKeyAndKnowsWhoIsReserved) {
    LookRig rig;
    rig.doors.friendsList = {friends::Friend{.id = "f1", .displayName = "Rosa"}};
    // A stored block has to be 32 bytes in base64 to count; this one should reach the run as its
    // single blocklist entry.
    rig.doors.settings.lookBlocklist.entries.push_back({.key = core::base64Encode(core::Bytes(32, 7)), .hint = "Zed", .at = rig.now()});
    rig.switchOn();
    const auto& setup = rig.run->setup;
    // The friends' names come first and the person's own friends name, "Ana" from the rig, last;
    // the comparison minds the order.
    EXPECT_EQ(rig.run->reserved, (std::vector<std::string>{"Rosa", "Ana"}));
    // The credential ties this run's key to the week's key of the pass.
    const auto verified = nearby::NearbyLookPass::verify(setup.credential, setup.identity.publicKey,
                                                        rig.passKey.publicKey, rig.now());
    // Stops here if the credential fails to verify, since the next line reads the value.
    ASSERT_TRUE(verified.has_value());
    EXPECT_EQ(*verified, setup.weekly);
    // The run shows a key of its own, so the weekly key that the credential vouches for must not
    // be the same one.
    EXPECT_NE(core::Bytes(setup.identity.publicKey.begin(), setup.identity.publicKey.end()), setup.weekly);
    // The rig's clock has not moved since the start, so the ten minutes can be compared exactly.
    EXPECT_EQ(rig.look->lookDeadline(), rig.now().adding(600));
    EXPECT_EQ(rig.look->lookStatus(), std::nullopt);
    EXPECT_EQ(setup.blocklist.entries().size(), 1u);
    EXPECT_TRUE(rig.run->listener->isRevoked(core::Bytes(32, 0xEE)));
    // The counter-check: a listener that called every key revoked would pass the line above and
    // fail here.
    EXPECT_FALSE(rig.run->listener->isRevoked(core::Bytes(32, 0x01)));
}

TEST(LookAround, StartingWhileARunIsOnChangesNothing) {
    LookRig rig;
    rig.switchOn();
    const auto first = rig.run;
    // Blocking someone gives the glue an occasion to change its status line; whatever it says then
    // has to outlast the second start.
    rig.look->blockLook(lookPersonOf(stranger(1, "Zed")));
    const auto status = rig.look->lookStatus();
    EXPECT_EQ(rig.start(), std::nullopt);
    // Compares the run objects themselves, as a second run would have replaced `rig.run`.
    EXPECT_EQ(rig.run, first);
    // `switchOn` has already answered and removed its own ask, so one found here could only come
    // from the second start.
    EXPECT_TRUE(rig.calls->passAsks.empty());
    EXPECT_EQ(rig.look->lookStatus(), status);
}

TEST(LookAround, SaysWhyTheRunCouldNotBeMadeOrStarted) {
    struct Case {
        const char* name;
        // False makes the run maker return null; `starts` false lets the run be made but has its
        // `start` fail.
        bool made;
        bool starts;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"refused", false, true, "Pick a different nickname for Look around."},
        {"no network", true, false, "Look around couldn't start on this network."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        rig.runMade = c.made;
        rig.runStarts = c.starts;
        rig.start();
        // The run is made only now, after `start` has returned, so the reason is read from the
        // glue's status and not from what `start` gave back.
        rig.calls->answerPass(rig.newPass(86400));
        EXPECT_EQ(rig.look->lookStatus(), c.status);
        EXPECT_FALSE(rig.look->lookOn());
        EXPECT_EQ(rig.look->lookDeadline(), std::nullopt);
        // The default nickname "Bee" was accepted, yet it is stored only once a run is on.
        EXPECT_EQ(rig.doors.settings.lookAroundName, std::nullopt);
    }
}

TEST(LookAround, GivesUpQuietlyWhenThingsChangeDuringTheWaits) {
    struct Case {
        const char* name;
        // Picks the wait in which the change comes: before the pass is answered, or after it while
        // the version check is still held.
        bool duringPass;
        std::function<void(LookRig&)> change;
    };
    const std::vector<Case> cases = {
        {"offline during the pass", true, [](LookRig& r) { r.doors.online = false; }},
        {"too young during the pass", true, [](LookRig& r) { r.doors.oldEnough = false; }},
        {"offline during the check", false, [](LookRig& r) { r.doors.online = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        rig.answerVersionAtOnce = false;
        // Gives the glue a status to keep, so that a start which wrote or cleared the line would
        // show.
        rig.look->blockLook(lookPersonOf(stranger(1, "Zed")));
        const auto status = rig.look->lookStatus();
        rig.start();
        if (c.duringPass) c.change(rig);
        // Answered in each case: the conditions checked at the start have to be checked again once
        // an answer arrives.
        rig.calls->answerPass(rig.newPass(86400));
        if (!c.duringPass) {
            c.change(rig);
            // A missing check would make the call to `front` below undefined, so the case ends
            // here instead.
            ASSERT_EQ(rig.versionChecks.size(), 1u);
            rig.versionChecks.front()();
        }
        EXPECT_FALSE(rig.look->lookOn());
        EXPECT_EQ(rig.look->lookStatus(), status);
        // The new pass stays for the next start.
        EXPECT_TRUE(rig.doors.settings.lookPass.has_value());
    }
}

TEST(LookAround, OfTwoOverlappingStartsTheFirstCheckedWins) {
    LookRig rig;
    rig.answerVersionAtOnce = false;
    rig.start("Bee");
    rig.start("Cat");
    // Passes are answered oldest first, so `versionChecks[0]` belongs to "Bee" and
    // `versionChecks[1]` to "Cat".
    rig.calls->answerPass(rig.newPass(86400));
    rig.calls->answerPass(rig.newPass(86400));
    ASSERT_EQ(rig.versionChecks.size(), 2u);
    // The later start is checked first and takes the run. The check of "Bee" then finds a run on
    // and has to leave it, its name and its state alone.
    rig.versionChecks[1]();
    // Held apart from `rig.run`, which a second run would overwrite.
    const auto winner = rig.run;
    rig.versionChecks[0]();
    EXPECT_TRUE(rig.look->lookOn());
    EXPECT_EQ(rig.doors.settings.lookAroundName, "Cat");
    EXPECT_TRUE(winner->running);
}

} // namespace
} // namespace kobble::app::test
