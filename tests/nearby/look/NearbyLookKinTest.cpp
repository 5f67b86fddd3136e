#include "nearby/look/NearbyLookKin.hpp"
#include "nearby/messages/NearbyMessage.hpp"
#include "nearby/pairing/NearbyPairing.hpp"
#include "nearby/session/NearbySession.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::nearby {
namespace KOBBLE_TEST_UNIT {

namespace ed25519 = core::ed25519;
using NearbyLookKin::Friend;
using NearbyLookKin::Page;

// Hazel and Birch are friends; Cedar is a friend of neither. Each looks around under a run key.
struct Households {
    ed25519::KeyPair hazel = ed25519::generate();
    ed25519::KeyPair birch = ed25519::generate();
    ed25519::KeyPair cedar = ed25519::generate();
    ed25519::PublicKey hazelRun = ed25519::generate().publicKey;
    ed25519::PublicKey birchRun = ed25519::generate().publicKey;

    static Friend friendOf(const ed25519::KeyPair& me, const ed25519::KeyPair& them, std::string name) {
        return {.name = std::move(name), .pairKey = NearbyPairing::link(me.privateKey, them.publicKey).value().key};
    }
    // Birch's friends as Birch knows them: Hazel among two others.
    std::vector<Friend> birchKnows() const {
        return {friendOf(birch, ed25519::generate(), "Alder"), friendOf(birch, hazel, "Hazel"),
                friendOf(birch, ed25519::generate(), "Rowan")};
    }
    // What `from` sends with its friends to the run key `to`.
    static std::vector<Page> sent(const std::vector<Friend>& friends, const ed25519::PublicKey& from,
                                  const ed25519::PublicKey& to) {
        return NearbyLookKin::pagesFor(friends, from, to).value();
    }
    static const Friend* whose(const std::vector<Page>& pages, const std::vector<Friend>& friends,
                               const ed25519::PublicKey& from, const ed25519::PublicKey& to) {
        for (const Page& page : pages)
            if (const Friend* found = NearbyLookKin::whoseProof(page, friends, from, to)) return found;
        return nullptr;
    }
};

TEST(NearbyLookKin, OnlyTheFriendKnowsTheProofAndOnlyBetweenTheseTwoRuns) {
    Households h;
    const std::vector<Friend> hazelKnows{Households::friendOf(h.hazel, h.birch, "Birch")};
    const std::vector<Page> fromHazel = Households::sent(hazelKnows, h.hazelRun, h.birchRun);
    // Held here: the friend found is one of them.
    const std::vector<Friend> birchKnows = h.birchKnows();
    const Friend* known = Households::whose(fromHazel, birchKnows, h.hazelRun, h.birchRun);
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->name, "Hazel");

    const ed25519::PublicKey otherRun = ed25519::generate().publicKey;
    struct Case {
        const char* what;
        std::vector<Friend> checker;
        ed25519::PublicKey from;
        ed25519::PublicKey to;
    };
    const Case cases[] = {
        {"a stranger's friends", {Households::friendOf(h.cedar, h.hazel, "Hazel")}, h.hazelRun, h.birchRun},
        {"replayed to another run of Birch's", h.birchKnows(), h.hazelRun, otherRun},
        {"replayed by someone else's run", h.birchKnows(), otherRun, h.birchRun},
        {"shown back to its sender", h.birchKnows(), h.birchRun, h.hazelRun},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Households::whose(fromHazel, c.checker, c.from, c.to), nullptr) << c.what;

    // Any changed byte of the one real proof names nobody.
    const Friend& birch = hazelKnows.front();
    const NearbyLookKin::Proof real = NearbyLookKin::proof(birch.pairKey, h.hazelRun, h.birchRun);
    for (std::size_t at = 0; at < real.size(); ++at) {
        Page page(NearbyLookKin::perPage);
        page.front() = real;
        EXPECT_NE(NearbyLookKin::whoseProof(page, h.birchKnows(), h.hazelRun, h.birchRun), nullptr);
        page.front()[at] ^= 0x01;
        EXPECT_EQ(NearbyLookKin::whoseProof(page, h.birchKnows(), h.hazelRun, h.birchRun), nullptr) << at;
    }
}

TEST(NearbyLookKin, EverySenderSendsTheSamePagesHoweverManyFriendsAndNoneLinksToTheNextRun) {
    Households h;
    const std::vector<Friend> none;
    const std::vector<Friend> one{Households::friendOf(h.hazel, h.birch, "Birch")};
    for (const auto* friends : {&none, &one}) {
        const auto pages = Households::sent(*friends, h.hazelRun, h.birchRun);
        ASSERT_EQ(pages.size(), NearbyLookKin::pages);
        for (const Page& page : pages)
            EXPECT_EQ(page.size(), NearbyLookKin::perPage);
    }
    // Enough room for every friend a household can have.
    EXPECT_GE(NearbyLookKin::pages * NearbyLookKin::perPage, 500u);

    // Another run's proof for the same friend is another value altogether.
    const ed25519::PublicKey nextRun = ed25519::generate().publicKey;
    EXPECT_NE(NearbyLookKin::proof(one.front().pairKey, h.hazelRun, h.birchRun),
              NearbyLookKin::proof(one.front().pairKey, nextRun, h.birchRun));
}

TEST(NearbyLookKin, APageTravelsInOnePaddedMessageAndOnlyAWholePageIsRead) {
    Households h;
    const Page page = Households::sent({}, h.hazelRun, h.birchRun).front();
    const NearbyMessage kin{NearbyMessage::Kin{page}};
    const auto bytes = kin.encoded();
    ASSERT_TRUE(bytes);
    EXPECT_LE(bytes->size(), NearbySession::paddedBodyLimit);
    EXPECT_EQ(NearbyMessage::decode(*bytes), kin);

    const std::string text(bytes->begin(), bytes->end());
    const auto proofs = [&](std::size_t count) {
        Bytes joined(count * NearbyLookKin::proofSize, 0x5A);
        return R"({"k":"kin","t":")" + core::base64UrlEncode(joined) + R"("})";
    };
    for (const std::string& bad : {proofs(NearbyLookKin::perPage - 1), proofs(NearbyLookKin::perPage + 1),
                                   // Standard base64 is not the wire's.
                                   std::string(R"({"k":"kin","t":")") + std::string(682, '+') + "A\"}",
                                   text.substr(0, text.size() - 1) + R"(,"x":1})", std::string(R"({"k":"kin"})")})
        EXPECT_EQ(NearbyMessage::decode(core::bytesOf(bad)), std::unexpected(NearbyError::malformed)) << bad;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::nearby
