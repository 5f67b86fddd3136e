/*
 * Checks the sentence, the code and the equality of each kind of friends error, and how a
 * transport failure is sorted by whether the request may have gone out. That sorting, done by
 * reachOf(), gives the Reach value an unreachable error carries and so decides its sentence.
 */
#include "friends/client/FriendsError.hpp"

#include <gtest/gtest.h>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

TEST(FriendsError, EachCaseHasItsSentence) {
    struct Case {
        FriendsError error;
        std::string sentence;
        std::optional<std::string> code;
    };
    // Only a server error made with a code returns one. Server and network errors show the text
    // they were given, while the others have fixed sentences.
    const Case cases[] = {
        {FriendsError::server(409, "That name is taken.", "name"), "That name is taken.", "name"},
        {FriendsError::server(500, "Oops."), "Oops.", std::nullopt},
        {FriendsError::network("Bad URL"), "Bad URL", std::nullopt},
        {FriendsError::unreachable(Reach::notSent), "Couldn't reach Friends. Check your connection.",
         std::nullopt},
        {FriendsError::unreachable(Reach::uncertain), "The connection dropped before Friends answered.",
         std::nullopt},
        {FriendsError::notRegistered(), "Friends isn't set up yet.", std::nullopt},
        {FriendsError::badName(), "Pick a name of 1 to 24 characters.", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.errorDescription(), c.sentence);
        EXPECT_EQ(c.error.code(), c.code) << c.sentence;
    }
}

TEST(FriendsError, ErrorsAreEqualByCaseAndPayload) {
    EXPECT_EQ(FriendsError::unreachable(Reach::notSent), FriendsError::unreachable(Reach::notSent));
    EXPECT_NE(FriendsError::unreachable(Reach::notSent), FriendsError::unreachable(Reach::uncertain));
    EXPECT_NE(FriendsError::server(409, "x", "a"), FriendsError::server(409, "x", "b"));
    // The same text in different cases doesn't make two errors equal.
    EXPECT_NE(FriendsError::network("Bad URL"), FriendsError::server(0, "Bad URL"));
}

TEST(Reach, OnlyAFailureBeforeTheRequestWentOutIsNotSent) {
    using Kind = TransportFailure::Kind;
    // These failures happen before a request can be sent, yet they count as notSent only while the
    // flag beside them is false. With the flag true the result is uncertain, whatever the kind.
    const Kind beforeSending[] = {Kind::hostNotFound, Kind::connectionRefused, Kind::secureConnectionFailed,
                                  Kind::unsupportedAddress, Kind::noNetwork};
    for (const Kind kind : beforeSending) {
        EXPECT_EQ(reachOf({kind, false}), Reach::notSent) << static_cast<int>(kind);
        EXPECT_EQ(reachOf({kind, true}), Reach::uncertain) << static_cast<int>(kind);
    }
    // An unclassified failure proves nothing about sending, so it is uncertain even with the flag
    // false.
    EXPECT_EQ(reachOf({Kind::other, false}), Reach::uncertain);
    EXPECT_EQ(reachOf({Kind::other, true}), Reach::uncertain);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
