/*
 * Checks how a PetStatus is written to JSON, read back, compared and hashed. Its JSON form is an
 * object in which one known key names the case and the value under it carries the payload. Tables
 * of literal texts drive most tests: first writing and reading back, then lenient reading, then
 * failures with their path. The rest covers the two questions about absence, and equality and
 * hashing.
 */
#include "brain/pets/PetStatus.hpp"

#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

TEST(PetStatus, EachCaseWritesOneMemberAndReadsBack) {
    const struct {
        PetStatus status;
        const char* text;
    } cases[] = {
        {PetStatus::Home{}, R"({"home":{}})"},
        {PetStatus::Out{}, R"({"out":{}})"},
        {PetStatus::InBox{core::Date{100.5}, core::Date{200.25}},
         R"({"inBox":{"returnsBy":200.25,"since":100.5}})"},
        {PetStatus::Visiting{"friend-7", core::Date{300}},
         R"({"visiting":{"friendID":"friend-7","until":300.0}})"},
        {PetStatus::Vacation{}, R"({"vacation":{}})"},
    };
    // Text is compared literally, so key order and number form count: "returnsBy" comes before
    // "since" although the constructor takes them the other way round, and a date of 300 is
    // written as 300.0.
    for (const auto& c : cases) {
        EXPECT_EQ(core::encodeText(c.status).value(), c.text);
        const auto back = core::decodeText<PetStatus>(c.text);
        // A failed read has no value to dereference, so the test stops here with the error's
        // description.
        ASSERT_TRUE(back) << c.text << ": " << back.error().describe();
        EXPECT_EQ(*back, c.status) << c.text;
    }
}

TEST(PetStatus, ReadingCountsOnlyCaseNamesAndIgnoresExtraPayload) {
    // Unknown keys beside a case name don't count: {"home":{},"asleep":3} has two keys but one
    // case. Inside a payload they are skipped too, and friendID is taken as plain text, not parsed
    // as a UUID.
    const struct {
        const char* text;
        PetStatus expected;
    } cases[] = {
        {R"({"home":{},"asleep":3})", PetStatus::Home{}},
        {R"({"out":{"ignored":true}})", PetStatus::Out{}},
        {R"({"inBox":{"since":1,"returnsBy":2,"mood":"sad"}})",
         PetStatus::InBox{core::Date{1}, core::Date{2}}},
        {R"({"visiting":{"friendID":"not-a-uuid","until":5}})",
         PetStatus::Visiting{"not-a-uuid", core::Date{5}}},
    };
    for (const auto& c : cases) {
        const auto read = core::decodeText<PetStatus>(c.text);
        ASSERT_TRUE(read) << c.text << ": " << read.error().describe();
        EXPECT_EQ(*read, c.expected) << c.text;
    }
}

TEST(PetStatus, BrokenFormsFailWithThePathOfTheFault) {
    const std::string keyCount(core::kVariantKeyCountMessage);
    // An empty path means the fault lies at the top level. Two cases, no key, an unknown name and
    // "Home" with a capital share the key count message, as none of them names exactly one case.
    // Payload faults add the member after a dot, as in inBox.returnsBy.
    const struct {
        const char* text;
        const char* path;
        std::string message; // empty: any message
    } cases[] = {
        {R"({"home":{},"out":{}})", "", keyCount},
        {R"({})", "", keyCount},
        {R"({"asleep":{}})", "", keyCount},
        {R"({"Home":{}})", "", keyCount},
        {R"({"home":"yes"})", "home", ""},
        {R"({"out":null})", "out", ""},
        {R"({"inBox":{"since":1}})", "inBox.returnsBy", "Required key is missing."},
        {R"({"inBox":{"since":"1","returnsBy":2}})", "inBox.since", ""},
        {R"({"visiting":{"until":5}})", "visiting.friendID", ""},
        {R"({"visiting":{"friendID":7,"until":5}})", "visiting.friendID", ""},
        {R"({"visiting":{"friendID":"f","until":null}})", "visiting.until", "Required value is null."},
        {R"(["home"])", "", ""},
        {R"("home")", "", ""},
    };
    for (const auto& c : cases) {
        const auto read = core::decodeText<PetStatus>(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.error().path, c.path) << c.text;
        if (!c.message.empty()) {
            EXPECT_EQ(read.error().message, c.message) << c.text;
        }
    }
}

TEST(PetStatus, AwayMeansBoxOrFriendNotVacation) {
    // Only the inBox row answers yes to both questions; visiting is away but not in the box.
    const struct {
        PetStatus status;
        bool away;
        bool inBox;
    } cases[] = {
        {PetStatus::Home{}, false, false},
        {PetStatus::Out{}, false, false},
        {PetStatus::InBox{core::Date{1}, core::Date{2}}, true, true},
        {PetStatus::Visiting{"f", core::Date{2}}, true, false},
        {PetStatus::Vacation{}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status.isAway(), c.away) << core::encodeText(c.status).value();
        EXPECT_EQ(c.status.isInBox(), c.inBox) << core::encodeText(c.status).value();
    }
}

TEST(PetStatus, EqualityAndHashCoverCaseAndPayload) {
    // Both visits end at the same date, so the friend id alone must make them unequal.
    const PetStatus a = PetStatus::Visiting{"friend-1", core::Date{50}};
    const PetStatus b = PetStatus::Visiting{"friend-2", core::Date{50}};
    EXPECT_NE(a, b);
    EXPECT_EQ(a, PetStatus(PetStatus::Visiting{"friend-1", core::Date{50}}));
    EXPECT_NE(core::hashValue(a), core::hashValue(b));
    EXPECT_NE(PetStatus(PetStatus::Home{}), PetStatus(PetStatus::Out{}));
    EXPECT_NE(core::hashValue(PetStatus(PetStatus::Home{})), core::hashValue(PetStatus(PetStatus::Out{})))
        << "payload-free cases differ by their case index";
}

} // namespace
} // namespace kobble::brain
