/*
 * Checks a chain of two steps: a service issues a pass for a weekly key, and the weekly key signs
 * a short-lived credential for one session key. The tests make a credential through the fixture,
 * alter it or move the clock, and expect either the bytes of the weekly key or a particular
 * failure. Times are offsets from one fixed second, so that each limit can be hit exactly.
 */
#include "nearby/look/NearbyLookPass.hpp"

#include "nearby/look/fixtures/LookPasses.hpp"

#include <gtest/gtest.h>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

using NearbyLookPass::Failure;

constexpr std::int64_t t = 1'767'225'600;

struct Credentials : testing::Test {
    lookpasses::Service service;
    core::ed25519::KeyPair weekly = core::ed25519::generate();
    core::ed25519::KeyPair session = core::ed25519::generate();
    // Made from the service and the weekly key, so it must be declared after them. A test may
    // replace it, but has to do so before it calls made().
    std::string pass = service.passFor(weekly.publicKey, t + 3600);

    NearbyLookCredential made(double start) const {
        auto credential = NearbyLookPass::credential(pass, weekly.privateKey, session.publicKey,
                                                     core::Date::fromSeconds(start));
        EXPECT_TRUE(credential);
        // The failure is already recorded, and an empty credential lets the test go on without
        // reading a value that is not there.
        return credential.value_or(NearbyLookCredential{});
    }
    // Uses the fixture's own session and service keys; a check against another session calls
    // verify directly.
    std::expected<core::Bytes, Failure> checked(const NearbyLookCredential& credential, double now) const {
        return NearbyLookPass::verify(credential, session.publicKey, service.key.publicKey,
                                      core::Date::fromSeconds(now));
    }
};

TEST_F(Credentials, ARunsCredentialLastsFromItsStartTo660SecondsOn) {
    // Fractions of the start are cut off, so a start of t + 0.9 signs the same expiry.
    const NearbyLookCredential credential = made(t + 0.9);
    EXPECT_EQ(credential.pass, pass);
    EXPECT_EQ(credential.until, t + 660);
    EXPECT_TRUE(NearbyLookPass::isCertSignature(credential.signature));
    const core::Bytes weeklyBytes(weekly.publicKey.begin(), weekly.publicKey.end());
    // A credential with more than 900 s left is too long. At t - 240 exactly 900 s remain until t
    // + 660 and it passes; at t - 241 there are 901 and it does not. At the other end, now must be
    // below the expiry in whole seconds: t + 659.9 counts as t + 659, and t + 660 is expired.
    const struct {
        double now;
        std::expected<core::Bytes, Failure> result;
    } cases[] = {
        {t - 241, std::unexpected(Failure::tooLong)},   // the checker's clock too far behind
        {t - 240.5, std::unexpected(Failure::tooLong)}, // whole seconds: t - 241
        {t - 240, weeklyBytes},
        {t - 239.5, weeklyBytes},
        {t, weeklyBytes},
        {t + 659.9, weeklyBytes},
        {t + 660, std::unexpected(Failure::expired)},
        {t + 5000, std::unexpected(Failure::expired)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checked(credential, c.now), c.result) << c.now - t;
}

TEST_F(Credentials, APassThatRanOutRefusesAFreshCredential) {
    pass = service.passFor(weekly.publicKey, t + 100);
    const NearbyLookCredential credential = made(t);
    EXPECT_TRUE(checked(credential, t + 99));
    // The credential itself would last until t + 660, so this expiry is the pass's.
    EXPECT_EQ(checked(credential, t + 100), std::unexpected(Failure::expired));
    // The credential may run past its pass while the pass still holds.
    EXPECT_GT(credential.until, t + 100);
}

TEST_F(Credentials, OnlyTheCertifiedSessionUnderThePassesWeeklyKeyIsAccepted) {
    const NearbyLookCredential credential = made(t);
    const auto otherSession = core::ed25519::generate();
    EXPECT_EQ(NearbyLookPass::verify(credential, otherSession.publicKey, service.key.publicKey,
                                     core::Date::fromSeconds(t)),
              std::unexpected(Failure::wrongKey));
    // Signed by another weekly key than the pass names.
    const auto stranger = core::ed25519::generate();
    // Making a credential does not compare the signing key with the pass, so this succeeds and the
    // mismatch shows only in verify.
    const auto forged = NearbyLookPass::credential(pass, stranger.privateKey, session.publicKey, core::Date::fromSeconds(t));
    ASSERT_TRUE(forged);
    EXPECT_EQ(checked(*forged, t), std::unexpected(Failure::wrongKey));
    // An expiry changed after signing.
    NearbyLookCredential stretched = credential;
    // The expiry is part of what was signed, so even a shorter life breaks the signature.
    stretched.until -= 1;
    EXPECT_EQ(checked(stretched, t), std::unexpected(Failure::wrongKey));
}

TEST_F(Credentials, AnUnreadablePassOrSignatureIsMalformed) {
    const NearbyLookCredential credential = made(t);
    auto with = [&](auto change) {
        NearbyLookCredential changed = credential;
        change(changed);
        return checked(changed, t);
    };
    const lookpasses::Service other;
    // This pass names the right weekly key and expiry, but comes from another service, and that
    // counts as malformed, not as wrongKey.
    EXPECT_EQ(with([&](auto& c) { c.pass = other.passFor(weekly.publicKey, t + 3600); }),
              std::unexpected(Failure::malformed));
    EXPECT_EQ(with([](auto& c) { c.signature.pop_back(); }), std::unexpected(Failure::malformed));
    // The plus sign belongs to standard base64 but not to the URL-safe alphabet used here.
    EXPECT_EQ(with([](auto& c) { c.signature.back() = '+'; }), std::unexpected(Failure::malformed));
    // 86 characters hold 516 bits for a 512-bit signature: the last one's low 4 bits are unused, and
    // setting one is refused as not canonical rather than checked as another signature.
    EXPECT_EQ(with([](auto& c) {
                  // With its low 4 bits clear, the last character can only be A, Q, g or w, values
                  // 0, 16, 32 and 48. The next one in the alphabet sets the lowest bit, as in A to
                  // B, and the index never passes 49.
                  const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
                  c.signature.back() = alphabet[alphabet.find(c.signature.back()) + 1];
              }),
              std::unexpected(Failure::malformed));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
