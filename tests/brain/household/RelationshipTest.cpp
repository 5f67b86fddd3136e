/*
 * Checks the one-way relationship record and the label derived from its affinity. The label tests
 * walk along both sides of each threshold. The record tests start from one fixture, encode it,
 * edit the JSON and decode it, to show which differences are tolerated (a null topic, an unknown
 * key, ids in lower case) and which are errors.
 */
#include "brain/household/Relationship.hpp"

#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/household/RelationshipLabel.hpp"
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::expectEachCaseFails;
using testing::expectRoundTrip;

const core::Uuid kBo = *core::Uuid::parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
const core::Uuid kMo = *core::Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

Relationship grudge() {
    // Filled by position, so reordering the fields of the struct would change what these values
    // mean.
    return Relationship{kBo, kMo, -42.5, 10, "the sunny spot", 7, false};
}

TEST(RelationshipLabel, ThresholdsBelongToTheLabelAbove) {
    // Each label includes its lower limit: 70, 30, -29 and -59. The values -29.5 and -59.5 would
    // get the wrong label if the affinity were cut to an integer first, since -29.5 would become
    // -29 and count as neutral.
    const struct {
        double affinity;
        RelationshipLabel label;
    } cases[] = {
        {100, RelationshipLabel::besties},   {70, RelationshipLabel::besties},
        {69.99, RelationshipLabel::friends}, {30, RelationshipLabel::friends},
        {29.99, RelationshipLabel::neutral}, {0, RelationshipLabel::neutral},
        {-29, RelationshipLabel::neutral},   {-29.01, RelationshipLabel::tension},
        {-29.5, RelationshipLabel::tension}, {-59, RelationshipLabel::tension},
        {-59.01, RelationshipLabel::beef},   {-59.5, RelationshipLabel::beef},
        {-100, RelationshipLabel::beef},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(label(c.affinity), c.label) << c.affinity;
    }
    // Comparisons with NaN are false, so a test of the limits from the top down reaches none of
    // them and ends at the last label.
    EXPECT_EQ(label(std::numeric_limits<double>::quiet_NaN()), RelationshipLabel::beef);
}

TEST(RelationshipLabel, IdsAreExactAndInOrder) {
    const auto cases = core::allCases<RelationshipLabel>();
    ASSERT_EQ(cases.size(), 5u);
    EXPECT_EQ(core::enumId(cases.front()), "besties");
    EXPECT_EQ(core::enumId(cases.back()), "beef");
    EXPECT_EQ(core::enumFromId<RelationshipLabel>("besties"), RelationshipLabel::besties);
    // Ids are matched with their case, so a capital letter makes an unknown id and not a near
    // match.
    EXPECT_EQ(core::enumFromId<RelationshipLabel>("Besties"), std::nullopt);
    EXPECT_EQ(core::decodeText<RelationshipLabel>(R"("tension")"), RelationshipLabel::tension);
    EXPECT_FALSE(core::decodeText<RelationshipLabel>(R"("Beef")").has_value());
}

TEST(Relationship, RoundTripsWithAndWithoutTopic) {
    expectRoundTrip(grudge());

    Relationship calm = grudge();
    calm.topic.reset();
    const std::string text = core::encodeText(calm).value();
    EXPECT_EQ(text.find("topic"), std::string::npos);
    expectRoundTrip(calm);

    // Null and a missing key mean the same for the topic, and an unknown key is passed over, so
    // this must equal the record without a topic.
    core::Json withNull = core::Json::parse(text);
    withNull["topic"] = nullptr;
    withNull["somethingNew"] = 1;
    EXPECT_EQ(core::decodeText<Relationship>(withNull.dump()), calm);
}

TEST(Relationship, WritesItsIdsUpperCaseAndReadsEitherCase) {
    core::Json stored = core::Json::parse(core::encodeText(grudge()).value());
    EXPECT_EQ(stored["from"], "0F8FAD5B-D9CB-469F-A165-70867728950E");
    // One id changes its case and the other does not. Equality with the fixture shows that ids are
    // compared by value and not by their spelling.
    stored["to"] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    EXPECT_EQ(core::decodeText<Relationship>(stored.dump()), grudge());
}

TEST(Relationship, BrokenStoredObjectsFailAtTheirKey) {
    // Null is accepted for the topic but not for base, and 0 does not pass for false.
    expectEachCaseFails(grudge(),
                        {
                            {"no since", [](core::Json& j) { j.erase("since"); }, "since"},
                            {"no crush", [](core::Json& j) { j.erase("crush"); }, "crush"},
                            {"null base", [](core::Json& j) { j["base"] = nullptr; }, "base"},
                            {"affinity as text", [](core::Json& j) { j["affinity"] = "50"; }, "affinity"},
                            {"fractional since", [](core::Json& j) { j["since"] = 7.5; }, "since"},
                            {"topic as number", [](core::Json& j) { j["topic"] = 3; }, "topic"},
                            {"bad pet id", [](core::Json& j) { j["from"] = "Bo"; }, "from"},
                            {"crush as 0", [](core::Json& j) { j["crush"] = 0; }, "crush"},
                        });
}

TEST(Relationship, EqualityAndHashCoverEveryField) {
    const Relationship base = grudge();
    EXPECT_EQ(core::hashValue(base), core::hashValue(grudge()));
    Relationship other = base;
    other.topic.reset();
    EXPECT_NE(other, base);
    // Starting again from the base leaves crush as the single difference, so the topic cannot be
    // what makes the next checks pass.
    other = base;
    other.crush = true;
    EXPECT_NE(other, base);
    // Unequal records may share a hash in general. This pair must not, which shows that crush
    // takes part in the hash.
    EXPECT_NE(core::hashValue(other), core::hashValue(base));
}

} // namespace
} // namespace kobble::brain
