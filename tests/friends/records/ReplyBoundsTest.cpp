/*
 * Feeds replies built from the fixtures to readReply and checks where reading stops. A test takes
 * a valid body, changes part of it, turns it into text and reads that, so parsing, bounds and
 * cleaning run together. A reply is refused whole, and the error's path names the member that
 * broke it, with list positions in brackets and an empty path for the reply itself. The bounds in
 * the table are tried at the limit and one past it, so a limit changed in the reader needs its
 * number changed here.
 */
#include "friends/fixtures/SyncBody.hpp"
#include "friends/records/FriendsSnapshot.hpp"
#include "friends/records/Invite.hpp"
#include "friends/records/Mailbox.hpp"
#include "friends/records/ReplyReading.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kobble::friends {
namespace KOBBLE_TEST_UNIT {

core::Json copies(const core::Json& element, std::size_t count) {
    return core::Json(std::vector<core::Json>(count, element));
}

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Depth counts the arrays themselves: 1 gives [], 3 gives [[[]]]. The nesting bound below passes n
// - 1 because the reply object is a level too: 15 arrays inside it make 16 levels and read, 16
// arrays do not.
core::Json nestedArrays(int depth) {
    core::Json value = core::Json::array();
    for (int i = 1; i < depth; ++i)
        value = core::Json::array({value});
    return value;
}

// A change that puts `n` of something into a sync: it reads at the bound and not one past it.
struct Bound {
    std::string path; // where the reader says the reply broke
    // The largest n that still reads. What is counted differs by member: list elements, bytes,
    // perceived characters or nesting levels.
    std::size_t most;
    std::function<void(core::Json&, std::size_t n)> put;
};

TEST(ReplyBounds, ASyncReadsAtEachBoundAndNotOnePast) {
    const Bound bounds[] = {
        {"friends", 500, [](core::Json& j, std::size_t n) { j["friends"] = copies(test::friendship(), n); }},
        {"incoming", 200, [](core::Json& j, std::size_t n) { j["incoming"] = copies(test::visit(), n); }},
        {"outgoing", 200, [](core::Json& j, std::size_t n) { j["outgoing"] = copies(test::visit(), n); }},
        {"deliveries", 100,
         [](core::Json& j, std::size_t n) { j["deliveries"] = copies(test::waitingDelivery(), n); }},
        {"friends[0].labels", 64,
         [](core::Json& j, std::size_t n) { j["friends"][0]["labels"] = copies(test::crossLabel(), n); }},
        {"incoming[0].labels", 64,
         [](core::Json& j, std::size_t n) { j["incoming"][0]["labels"] = copies(test::crossLabel(), n); }},
        {"friends[0].summary.zida", 64,
         [](core::Json& j, std::size_t n) {
             auto& zida = j["friends"][0]["summary"]["zida"];
             // The copies are built in full before the assignment, so the element taken from zida
             // is not lost when zida is overwritten.
             zida = copies(zida[0], n);
         }},
        {"friends[0].summary.zida[0].outfit", 16,
         [](core::Json& j, std::size_t n) {
             j["friends"][0]["summary"]["zida"][0]["outfit"] = copies("hat", n);
         }},
        {"friends[0].visit.pet.traits", 16,
         [](core::Json& j, std::size_t n) { j["friends"][0]["visit"]["pet"]["traits"] = copies("shy", n); }},
        {"incoming[0].pet.outfit", 16,
         [](core::Json& j, std::size_t n) { j["incoming"][0]["pet"]["outfit"] = copies("hat", n); }},
        {"friends[0].id", 64,
         [](core::Json& j, std::size_t n) { j["friends"][0]["id"] = repeated("a-9Z", n).substr(0, n); }},
        {"incoming[0].from", 64,
         [](core::Json& j, std::size_t n) { j["incoming"][0]["from"] = std::string(n, 'h'); }},
        {"outgoing[0].to", 64,
         [](core::Json& j, std::size_t n) {
             j["outgoing"] = copies(test::visit(), 1);
             j["outgoing"][0]["to"] = std::string(n, 'h');
         }},
        {"deliveries[0].from", 64,
         [](core::Json& j, std::size_t n) { j["deliveries"][0]["from"] = std::string(n, '7'); }},
        {"incoming[0].id", 128,
         [](core::Json& j, std::size_t n) { j["incoming"][0]["id"] = std::string(n, 'v'); }},
        {"deliveries[0].id", 256,
         [](core::Json& j, std::size_t n) { j["deliveries"][0]["id"] = std::string(n, 'd'); }},
        // Names count user-perceived characters once cleaned: a flag is one.
        {"friends[0].displayName", 24,
         [](core::Json& j, std::size_t n) {
             // A flag is two code points of four UTF-8 bytes each, so 24 of them are 48 code
             // points and 192 bytes and still count as 24.
             j["friends"][0]["displayName"] = repeated("\U0001F1EB\U0001F1F7", n);
         }},
        {"incoming[0].pet.name", 24,
         [](core::Json& j, std::size_t n) { j["incoming"][0]["pet"]["name"] = repeated("e\u0301", n); }},
        {"friends[0].summary.zida[0].name", 24,
         [](core::Json& j, std::size_t n) {
             j["friends"][0]["summary"]["zida"][0]["name"] = std::string(n, 'p');
         }},
        {"incoming[0].fromName", 24,
         [](core::Json& j, std::size_t n) {
             // Cleaning removes the outer spaces and the left-to-right mark before the count: with
             // n = 24 the service sends 27 characters and the name reads.
             j["incoming"][0]["fromName"] = " " + std::string(n, 'n') + "\u200E ";
         }},
        {"incoming[0].toName", 24,
         [](core::Json& j, std::size_t n) { j["incoming"][0]["toName"] = std::string(n, 'n'); }},
        {"friends[0].labels[0].otherHousehold", 24,
         [](core::Json& j, std::size_t n) {
             j["friends"][0]["labels"][0]["otherHousehold"] = std::string(n, 'n');
         }},
        {"incoming[0].labels[0].otherPet", 24,
         [](core::Json& j, std::size_t n) {
             j["incoming"][0]["labels"][0]["otherPet"] = std::string(n, 'n');
         }},
        {"friends[0].labels[0].label", 256,
         [](core::Json& j, std::size_t n) { j["friends"][0]["labels"][0]["label"] = std::string(n, 'l'); }},
        {"incoming[0].pet.kind", 256,
         [](core::Json& j, std::size_t n) {
             // This bound is in UTF-8 bytes: 256 is 128 letters of two bytes, and 257 adds one
             // 'k', which is refused at only 129 characters.
             j["incoming"][0]["pet"]["kind"] = repeated("\u00E9", n / 2) + std::string(n % 2, 'k');
         }},
        {"friends[0].summary.mood", 256,
         [](core::Json& j, std::size_t n) { j["friends"][0]["summary"]["mood"] = std::string(n, 'm'); }},
        {"friends[0].summary.zida[0].outfit[0]", 256,
         [](core::Json& j, std::size_t n) {
             j["friends"][0]["summary"]["zida"][0]["outfit"][0] = std::string(n, 'o');
         }},
        {"friends[0].publicKey", 64,
         [](core::Json& j, std::size_t n) { j["friends"][0]["publicKey"] = std::string(n, 'K'); }},
        {"pulse", 128, [](core::Json& j, std::size_t n) { j["pulse"] = std::string(n, 'p'); }},
        {"deliveries[0].envelope", 8192,
         [](core::Json& j, std::size_t n) { j["deliveries"][0]["envelope"] = std::string(n, 'e'); }},
        // The reply object itself is the first level.
        {"", 16, [](core::Json& j, std::size_t n) { j["later"] = nestedArrays(static_cast<int>(n) - 1); }},
    };
    for (const auto& bound : bounds) {
        auto at = test::sync();
        bound.put(at, bound.most);
        const auto read = readReply<FriendsSnapshot>(at.dump());
        // The message is evaluated only when the check fails, so error() is not called on a reply
        // that was read.
        EXPECT_TRUE(read) << bound.path << ": " << read.error().describe();

        // Starts from a new sync, so the only thing wrong with this body is the size put into it.
        auto past = test::sync();
        bound.put(past, bound.most + 1);
        const auto refused = readReply<FriendsSnapshot>(past.dump());
        // An assertion that ends the test, since error() may be called only when reading failed.
        ASSERT_FALSE(refused) << bound.path;
        // The path shows that this bound refused the reply and not some other rule.
        EXPECT_EQ(refused.error().path, bound.path);
    }
}

TEST(ReplyBounds, IdsCountsAndLinksKeepTheirForms) {
    struct Case {
        std::string path;
        std::function<void(core::Json&)> change;
    };
    // The ids here are empty or hold a path, a space or a letter outside ASCII, and the counts are
    // negative. Each case breaks one member, and the reported path must name it.
    const Case cases[] = {
        {"friends[0].id", [](core::Json& j) { j["friends"][0]["id"] = ""; }},
        {"friends[0].id", [](core::Json& j) { j["friends"][0]["id"] = "H8kW2mQx/../me"; }},
        {"incoming[0].from", [](core::Json& j) { j["incoming"][0]["from"] = "H8kW2mQx 7PzR"; }},
        {"deliveries[0].from", [](core::Json& j) { j["deliveries"][0]["from"] = "h\u00E9"; }},
        {"incoming[0].id", [](core::Json& j) { j["incoming"][0]["id"] = ""; }},
        {"deliveries[0].id", [](core::Json& j) { j["deliveries"][0]["id"] = ""; }},
        {"incoming[0].treats", [](core::Json& j) { j["incoming"][0]["treats"] = -1; }},
        {"friends[0].summary.beefs", [](core::Json& j) { j["friends"][0]["summary"]["beefs"] = -3; }},
        // A visit ending in the year 2200, or a second past the three hours an extended one lasts.
        {"incoming[0].end", [](core::Json& j) { j["incoming"][0]["end"] = 7'258'118'400'000; }},
        {"friends[0].visit.end",
         [](core::Json& j) {
             auto& visit = j["friends"][0]["visit"];
             visit["extended"] = true;
             // Three hours are 10,800,000 ms, so this is one second too long. The length is
             // measured from start, which is read from the fixture so that the case does not
             // depend on its value.
             visit["end"] = visit["start"].get<std::int64_t>() + 10'801'000;
         }},
        // Cleaning drops the joiners, and the family is three people again.
        {"friends[0].displayName",
         [](core::Json& j) {
             j["friends"][0]["displayName"] = repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 9);
         }},
    };
    for (const auto& c : cases) {
        auto body = test::sync();
        c.change(body);
        const auto read = readReply<FriendsSnapshot>(body.dump());
        ASSERT_FALSE(read) << c.path;
        EXPECT_EQ(read.error().path, c.path);
    }

    auto family = test::sync();
    // Eight families become 24 people once the joiners are dropped, exactly the bound; the nine
    // above become 27.
    family["friends"][0]["displayName"] = repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467", 8);
    EXPECT_TRUE(readReply<FriendsSnapshot>(family.dump()));
    auto extended = test::sync();
    extended["incoming"][0]["extended"] = true;
    extended["incoming"][0]["end"] = extended["incoming"][0]["start"].get<std::int64_t>() + 10'800'000;
    EXPECT_TRUE(readReply<FriendsSnapshot>(extended.dump()));
}

// A name is shown as the household's own would be: the controls and invisible characters a
// service sent (a reversal, a bell, a terminal escape, line breaks, joiners) are gone once read.
TEST(ReplyBounds, EveryNameIsReadCleaned) {
    const std::string raw = "\u202EBr\u0007a\u001B[2Jv\r\no\u0085\u200D\u200B ";
    auto body = test::sync();
    body["friends"][0]["displayName"] = raw;
    body["friends"][0]["summary"]["zida"][0]["name"] = raw;
    body["friends"][0]["labels"][0]["otherHousehold"] = raw;
    body["friends"][0]["visit"]["pet"]["name"] = raw;
    body["incoming"][0]["fromName"] = raw;
    body["incoming"][0]["toName"] = raw;
    body["incoming"][0]["pet"]["name"] = raw;
    body["incoming"][0]["labels"][0]["pet"] = raw;
    body["incoming"][0]["labels"][0]["otherPet"] = raw;
    const auto read = readReply<FriendsSnapshot>(body.dump());
    ASSERT_TRUE(read) << read.error().describe();
    const Friend& friendship = read->friends.at(0);
    const Visit& guest = read->incoming.at(0);
    const std::string names[] = {friendship.displayName,
                                 friendship.summary->zida.at(0).name,
                                 friendship.labels.at(0).otherHousehold,
                                 friendship.visit->pet.name,
                                 guest.fromName,
                                 guest.toName,
                                 guest.pet.name,
                                 guest.labels.at(0).pet,
                                 guest.labels.at(0).otherPet};
    // Only the escape character itself is removed, so the rest of the terminal sequence, [2J,
    // stays as plain text. The line break vanishes without leaving a space, which joins v and o.
    for (const std::string& name : names) EXPECT_EQ(name, "Bra[2Jvo");
}

TEST(ReplyBounds, EveryReplyKeepsToThem) {
    auto friends = copies(test::friendship(), 500);
    EXPECT_TRUE(readReply<std::vector<Friend>>(friends.dump()));
    // The list is the reply here, so its own bound of 500 is reported at the empty path.
    friends.push_back(test::friendship());
    EXPECT_EQ(readReply<std::vector<Friend>>(friends.dump()).error().path, "");
    friends = copies(test::friendship(), 2);
    // The second friend is spoiled so that the path has to carry an index other than 0, with 25
    // characters against a bound of 24.
    friends[1]["visit"]["labels"][0]["pet"] = std::string(25, 'p');
    EXPECT_EQ(readReply<std::vector<Friend>>(friends.dump()).error().path, "[1].visit.labels[0].pet");

    auto invite = test::invite();
    invite["code"] = std::string(128, 'c');
    // The prefix is 24 characters long, so the link is exactly 2048; the i added below makes 2049.
    invite["url"] = "https://friends.example/" + std::string(2048 - 24, 'i');
    EXPECT_TRUE(readReply<Invite>(invite.dump()));
    invite["url"] = invite["url"].get<std::string>() + "i";
    EXPECT_EQ(readReply<Invite>(invite.dump()).error().path, "url");
    // Starts over from the fixture because the link is now too long and could be reported in place
    // of the code.
    invite = test::invite();
    invite["code"] = std::string(129, 'c');
    EXPECT_EQ(readReply<Invite>(invite.dump()).error().path, "code");

    auto visit = test::visit();
    visit["toName"] = std::string(25, 'n');
    EXPECT_EQ(readReply<Visit>(visit.dump()).error().path, "toName");
    EXPECT_EQ(readReply<Mailbox>(R"({"waiting":1,"pulse":")" + std::string(129, 'p') + R"("})").error().path,
              "pulse");
    // A negative count is refused, and the upper bound of 10000 is itself still readable.
    EXPECT_EQ(readReply<Mailbox>(R"({"waiting":-1})").error().path, "waiting");
    EXPECT_EQ(readReply<Mailbox>(R"({"waiting":10001})").error().path, "waiting");
    EXPECT_EQ(readReply<Mailbox>(R"({"waiting":10000})"), (Mailbox{.waiting = 10000}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::friends
