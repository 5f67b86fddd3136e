/*
 * Checks when a stored pass may start a run, when a new one is asked for, and which passes are
 * turned down. A start with a usable stored pass goes on at once; otherwise it waits until the
 * fake service calls answer. A pass accepted from the service is kept in the settings, and a
 * refused one ends in a status line with nothing stored.
 */
#include "LookRig.hpp"

#include "nearby/look/NearbyLookIdentity.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace {

// A run lasts 600 seconds and the margin is 120, so a pass must last longer than 720: at exactly
// 720 a new one is asked for, at 721 the stored one serves.
TEST(LookAroundPass, ReusesACachedPassOnlyWhileItOutlastsTheRunByTwoMinutes) {
    struct Case {
        double lasting;
        bool reused;
    };
    for (const auto& c : std::vector<Case>{{720, false}, {719, false}, {721, true}, {86400, true}}) {
        SCOPED_TRACE(c.lasting);
        LookRig rig;
        const auto cached = rig.newPass(c.lasting);
        rig.doors.settings.lookPass = LookPassRecord{.token = cached.token, .until = cached.until};
        rig.start();
        EXPECT_EQ(rig.calls->passAsks.size(), c.reused ? 0u : 1u);
        if (c.reused) {
            EXPECT_TRUE(rig.look->lookOn());
            EXPECT_EQ(rig.run->setup.credential.pass, cached.token);
        }
    }
}

TEST(LookAroundPass, AsksForANewPassOnThisWeeksKeyAndKeepsIt) {
    LookRig rig;
    const auto other = core::ed25519::generate();
    // A pass of another pass key reads as no pass.
    const auto forged = rig.newPass(86400);
    // The order matters: the stored pass was signed before the rig's key changed, the fresh one
    // below is signed after it. The stored pass lasts a day, so its signer is the only reason to
    // reject it.
    rig.passKey = other;
    rig.doors.settings.lookPass = LookPassRecord{.token = forged.token, .until = forged.until};
    rig.configuredPassKey = other.publicKey;
    rig.start();
    ASSERT_EQ(rig.calls->passKeys.size(), 1u);
    // Derives the key again from the household's identity and the current time, to prove that the
    // request named this week's public key and not a random one.
    const auto thisWeek = nearby::NearbyLookIdentity::derive(*rig.calls->identity, rig.now());
    EXPECT_EQ(rig.calls->passKeys.front(), core::ed25519::publicKeyOf(thisWeek).value());
    const auto fresh = rig.newPass(86400);
    rig.calls->answerPass(fresh);
    EXPECT_TRUE(rig.look->lookOn());
    EXPECT_EQ(rig.doors.settings.lookPass, (LookPassRecord{.token = fresh.token, .until = fresh.until}));
    EXPECT_EQ(rig.run->setup.weekly, core::Bytes(rig.calls->passKeys.front().begin(), rig.calls->passKeys.front().end()));
}

// New passes meet the same 720-second limit as stored ones. They must also be readable and be made
// out for this household's weekly key; failing any of these gives the same message.
TEST(LookAroundPass, RefusesANewPassThatIsForgedShortLivedOrForAnotherKey) {
    const char* unusable = "Look around isn't available right now. Try again a little later.";
    struct Case {
        const char* name;
        std::function<LookCalls::Pass(const LookRig&)> pass;
    };
    const std::vector<Case> cases = {
        {"short-lived", [](const LookRig& r) { return r.newPass(720); }},
        {"not a pass", [](const LookRig& r) { return LookCalls::Pass{.token = "x.y", .until = r.now().adding(86400)}; }},
        {"another household's key",
         [](const LookRig& r) {
             // Cut to whole seconds once and used for both the token and the record, so the two
             // expiry times agree and the foreign key is what gets the pass refused.
             const auto until = static_cast<std::int64_t>(r.now().secondsSince1970 + 86400);
             return LookCalls::Pass{.token = r.passFor(until, core::ed25519::generate().privateKey),
                                    .until = core::Date::fromSeconds(static_cast<double>(until))};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LookRig rig;
        // No message comes back yet, because the verdict has to wait for the pass.
        EXPECT_EQ(rig.start(), std::nullopt);
        rig.calls->answerPass(c.pass(rig));
        EXPECT_EQ(rig.look->lookStatus(), unusable);
        EXPECT_FALSE(rig.look->lookOn());
        EXPECT_FALSE(rig.doors.settings.lookPass.has_value());
    }
}

// Three codes have their own text; an unknown code and no code at all share the general one. The
// start callback and the status line must say the same.
TEST(LookAroundPass, SaysWhatTheServiceRefusedWith) {
    struct Case {
        std::optional<std::string> code;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"suspended", "Look around is off for this household for now."},
        {"new", "Look around isn't available yet. Try again later."},
        {"resting", "Look around is resting for a bit. Try again later."},
        {"other", "Look around couldn't start. Check your connection and try again."},
        {std::nullopt, "Look around couldn't start. Check your connection and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or("none"));
        LookRig rig;
        std::optional<std::string> told;
        rig.look->startLookAround("Bee", [&](std::optional<std::string> said) { told = std::move(said); });
        rig.calls->answerPass(std::unexpected(LookCalls::PassRefused{.code = c.code}));
        EXPECT_EQ(told, c.status);
        EXPECT_EQ(rig.look->lookStatus(), c.status);
        EXPECT_FALSE(rig.look->lookOn());
    }
}

} // namespace
} // namespace kobble::app::test
