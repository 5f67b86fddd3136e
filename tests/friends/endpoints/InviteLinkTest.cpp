/*
 * Checks that an invitation's link gets the fingerprint of the household's public key as its
 * fragment, and that the invitation is otherwise returned unchanged. The function is given the
 * private key as stored, so it has to derive the public one itself; the tests compute the expected
 * mark from the known pair.
 */
#include "friends/endpoints/InviteLink.hpp"

#include "core/Ed25519.hpp"
#include "friends/badges/InviteFingerprint.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(InviteLink, TheLinksFragmentBecomesTheKeysFingerprint) {
    const auto pair = core::ed25519::generate();
    const core::Bytes stored(pair.privateKey.begin(), pair.privateKey.end());
    const std::string mark = "#k=" + InviteFingerprint::of(pair.publicKey);
    struct Case {
        std::string url;
        std::string link;
    };
    // The fragment is replaced, not added to: "#k=stale" goes, the query before it stays, and a
    // link that already ends in "#" doesn't get a second one.
    const Case cases[] = {
        {"kobble://friend/K3pX9qLm", "kobble://friend/K3pX9qLm" + mark},
        {"https://friends.example/i/K3pX9qLm?from=app#k=stale",
         "https://friends.example/i/K3pX9qLm?from=app" + mark},
        {"kobble://friend/K3pX9qLm#", "kobble://friend/K3pX9qLm" + mark},
    };
    for (const auto& c : cases) {
        const Invite invite{.code = "K3pX9qLm", .url = c.url, .expiresAt = core::Date{1'767'830'400}};
        const Invite marked = withKeyFingerprint(invite, stored);
        EXPECT_EQ(marked.url, c.link);
        EXPECT_EQ(marked.code, invite.code);
        EXPECT_EQ(marked.expiresAt, invite.expiresAt);
    }
}

TEST(InviteLink, WithoutAKeyOrAUrlTheInvitationStaysAsItCame) {
    const auto pair = core::ed25519::generate();
    const core::Bytes stored(pair.privateKey.begin(), pair.privateKey.end());
    struct Case {
        std::string url;
        std::optional<core::Bytes> key;
    };
    // No key, a key one byte short, a link with a space and a link with two "#" signs. In the
    // first two the old fragment has to survive, so nothing may be cut off before the key is known
    // to be usable.
    const Case cases[] = {
        {"kobble://friend/K3pX9qLm#old", std::nullopt},
        {"kobble://friend/K3pX9qLm#old", core::Bytes(31, 7)},
        {"kobble://friend/K3 pX9qLm", stored},
        {"kobble://friend/K3pX9qLm#a#b", stored},
    };
    for (const auto& c : cases) {
        const Invite invite{.code = "K3pX9qLm", .url = c.url};
        EXPECT_EQ(withKeyFingerprint(invite, c.key), invite) << c.url;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
