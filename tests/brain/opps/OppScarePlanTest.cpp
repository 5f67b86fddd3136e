/*
 * Checks how a scare plan reads back as lists and how role plans and scare reports pass through
 * the text codec. The list views put the lead opp and the first victim in front and keep roles in
 * stored order. The codec tests pin down which fields may be missing, which must be there and
 * which names are refused.
 */
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/opps/OppPlans.hpp"
#include "core/codec/Codec.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

// Parsed and dereferenced without a check, so these literals must stay valid ids.
const core::Uuid A = *core::Uuid::parse("00000000-0000-4000-8000-00000000000A");
const core::Uuid B = *core::Uuid::parse("00000000-0000-4000-8000-00000000000B");
const core::Uuid C = *core::Uuid::parse("00000000-0000-4000-8000-00000000000C");
const core::Uuid V = *core::Uuid::parse("00000000-0000-4000-8000-00000000000F");

TEST(OppScarePlanViews, GroupAndVictimsLeadTheirListsAndRolesAreReadInPlanOrder) {
    OppScarePlan lone{.opp = OppKind::fox, .victim = V};
    EXPECT_EQ(lone.group(), std::vector{OppKind::fox});
    EXPECT_EQ(lone.victims(), std::vector{V});
    EXPECT_EQ(lone.caller(), std::nullopt);

    // The roles are stored as C, B, A on purpose: a view that sorted by pet would give A before C
    // and fail below. B is both a later victim and the caller, and both views must report it.
    const OppScarePlan plan{.opp = OppKind::lion,
                            .victim = V,
                            .roles = {{C, OppRole::shield}, {B, OppRole::caller}, {A, OppRole::shield}},
                            .police = PoliceResponse::noAnswer,
                            .companions = {OppKind::croc, OppKind::bull},
                            .nextVictims = {B}};
    EXPECT_EQ(plan.group(), (std::vector{OppKind::lion, OppKind::croc, OppKind::bull}));
    EXPECT_EQ(plan.victims(), (std::vector{V, B}));
    EXPECT_EQ(plan.role(V), std::nullopt) << "the first victim holds no role";
    EXPECT_EQ(plan.role(B), OppRole::caller);
    EXPECT_EQ(plan.caller(), B);
    EXPECT_EQ(plan.zida(OppRole::shield), (std::vector{C, A}));
    EXPECT_TRUE(plan.zida(OppRole::filmer).empty());
}

TEST(OppScareCodecs, RolePlansWriteAFilmOnlyWhenThereIsOneAndRefuseUnknownRoles) {
    // The search below looks for the letters film anywhere in the text, so the role used here must
    // not contain them itself.
    const std::string bare = core::encodeText(OppRolePlan{A, OppRole::glance}).value();
    EXPECT_EQ(bare.find("film"), std::string::npos) << bare;
    EXPECT_EQ(core::decodeText<OppRolePlan>(bare).value(), (OppRolePlan{A, OppRole::glance}));
    const OppRolePlan filmer{A, OppRole::filmer, FilmStyle::live};
    EXPECT_EQ(core::decodeText<OppRolePlan>(core::encodeText(filmer).value()).value(), filmer);
    // The pet is valid, so the capital S in the role is what gets refused. The next line has a
    // lower-case role but no pet.
    EXPECT_FALSE(core::decodeText<OppRolePlan>(R"({"pet":")" + A.text() + R"(","role":"Shield"})"));
    EXPECT_FALSE(core::decodeText<OppRolePlan>(R"({"role":"shield"})"));
}

TEST(OppScareCodecs, AReportReadsWithoutVictimsOrCompanionsButNeedsItsRescuers) {
    // A fragment without outer braces; the lines below add them together with the remaining
    // fields.
    const std::string visit = R"("visit":{"opp":"lion","outcome":"gotAway","ran":[],"stoodUp":[],"trick":"chase"})";
    const auto old = core::decodeText<OppScareReport>("{" + visit + R"(,"roles":[],"police":"helps","rescuers":[]})");
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->victims.empty());
    EXPECT_TRUE(old->companions.empty());
    EXPECT_EQ(old->police, PoliceResponse::helps);
    // Differs from the accepted text in one thing, the missing rescuers. The line after has them
    // back but spells the police answer with a capital.
    EXPECT_FALSE(core::decodeText<OppScareReport>("{" + visit + R"(,"roles":[],"police":"helps"})"));
    EXPECT_FALSE(core::decodeText<OppScareReport>("{" + visit + R"(,"roles":[],"police":"Helps","rescuers":[]})"));

    // Reading tolerates the two missing lists, but writing spells them out as empty ones, unlike
    // the film of a role plan.
    const std::string written = core::encodeText(*old).value();
    EXPECT_NE(written.find(R"("victims":[])"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("companions":[])"), std::string::npos) << written;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
