/*
 * Guards the stored JSON of the household's life records, then some rules computed from them. Full
 * samples go through expectFullRoundTrip, which takes the list of keys from the record type itself
 * and so notices an optional that a sample forgot to fill. Further tests leave optionals empty, or
 * damage one key of a sample and expect the error to name its path. The closing tests cover loans,
 * who is involved in what, crew roles and small derived values. Most samples and ids come from the
 * shared fixtures, so a change there reaches many tests at once.
 */
#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/ComfortDrama.hpp"
#include "brain/life/visits/AwayTrip.hpp"
#include "brain/life/justice/CitizenRecord.hpp"
#include "brain/life/group/Crew.hpp"
#include "brain/life/fame/FarewellLog.hpp"
#include "brain/life/fame/GreatFarewell.hpp"
#include "brain/life/visits/GuestStay.hpp"
#include "brain/life/visits/GuestTally.hpp"
#include "brain/life/visits/OppRecord.hpp"
#include "brain/life/justice/PetCase.hpp"
#include "brain/life/justice/Petition.hpp"
#include "brain/life/group/PhoneState.hpp"
#include "brain/life/group/Rumor.hpp"
#include "brain/life/fame/ShowLog.hpp"
#include "brain/life/visits/TripFeeling.hpp"
#include "brain/life/fights/Truce.hpp"
#include "brain/pets/DiaryEntry.hpp"
#include "content/household/Belonging.hpp"
#include "core/codec/Json.hpp"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using core::Date;
using core::Json;
using core::Uuid;
using testing::BrokenJsonCase;
using testing::expectEachCaseFails;
using namespace testing;

// Every key of the record's field list, so that a sample with a key left out is noticed.
template <class T>
void expectEveryKeyWritten(const Json& stored) {
    // Collects the absent keys before checking, so one failure names them all.
    std::vector<std::string> missing;
    const auto check = [&](std::string_view key) {
        if (!stored.contains(std::string(key))) missing.emplace_back(key);
    };
    // The list as a constant: built at run time, it compiled a tuple's constructors for every record.
    static constexpr auto fields = T::fields();
    // Unpacks the field list and calls check once per field, in order: a list with the keys pet
    // and day becomes check("pet"), check("day").
    std::apply([&](const auto&... f) { (check(f.key), ...); }, fields);
    EXPECT_TRUE(missing.empty()) << "left out: " << ::testing::PrintToString(missing);
}

// A fully filled record writes every key, reads back equal and writes the same text again.
template <class T>
void expectFullRoundTrip(const T& value) {
    const std::string text = core::encodeText(value).value();
    // Looks at top-level keys only; a key left out of a nested record goes unnoticed here. The
    // type must be spelled out because it cannot be deduced from a Json argument.
    expectEveryKeyWritten<T>(Json::parse(text));
    const auto back = core::decodeText<T>(text);
    // ASSERT leaves this function on failure, so the dereference below is reached only with a
    // value; the caller then carries on with the next record.
    ASSERT_TRUE(back.has_value()) << back.error().describe();
    EXPECT_EQ(*back, value);
    // Comparing the text as well catches a difference that the record's own equality does not look
    // at.
    EXPECT_EQ(core::encodeText(*back).value(), text);
}

TEST(SubsystemRecords, FullyFilledRecordsRoundTrip) {
    // The lambdas capture nothing and so convert to plain function pointers, which lets records of
    // different types share one table. Optionals have to be filled in these samples, while empty
    // lists are fine because their keys are still written.
    const std::vector<std::pair<const char*, void (*)()>> cases = {
        {"DiaryEntry",
         [] {
             expectFullRoundTrip(
                 DiaryEntry{kA,
                            5,
                            Mood::sus,
                            {DiaryLine{"Ate {b}'s snack.", {{"b", "pet:" + kB.text()}}}, DiaryLine{}},
                            576,
                            589,
                            std::string("deadpan")});
         }},
        {"Belonging", [] { expectFullRoundTrip(fullBelonging()); }},
        {"Crew",
         [] {
             expectFullRoundTrip(Crew{id(80), "The Crew", {kA, kB, kC}, 4});
         }},
        {"ShowLog",
         [] {
             // The 2 fills the optional gardenPlanted. The second show has an empty pet list,
             // which must come back as an empty list.
             expectFullRoundTrip(
                 ShowLog{{ShowRecord{"quiz", 3, kAt, {kA}}, ShowRecord{"band", 4, kAt, {}}}, 2});
         }},
        {"Truce",
         [] {
             // The last id is the optional mediator; without it the key would be missing and the
             // sample would fail.
             expectFullRoundTrip(Truce{id(81), kA, kB, 10, 15, kC});
         }},
        {"PetCase", [] { expectFullRoundTrip(fullCase()); }},
        {"CitizenRecord", [] { expectFullRoundTrip(fullCitizen()); }},
        {"OppRecord",
         [] {
             // The second pet has no days, and its entry in the map must survive the trip all the
             // same.
             expectFullRoundTrip(
                 OppRecord{content::OppKind::trex, 6, 3, "gotAway",
                           std::map<std::string, std::vector<int>>{{kA.text(), {2, 6}}, {kB.text(), {}}}});
         }},
        {"Petition",
         [] {
             expectFullRoundTrip(Petition{kA, 2, 3, 8, kAt.adding(3600.5), {1, 5}, 19, true});
         }},
        {"Rumor",
         [] {
             expectFullRoundTrip(Rumor{id(82), RumorTopic::makeUp, kA, kB, 3, 2, {kC, kD, kA}, 5, kD});
         }},
        {"PhoneState", [] { expectFullRoundTrip(fullPhones()); }},
        {"AwayTrip",
         [] {
             expectFullRoundTrip(AwayTrip{kA, "atlas.X", "", "Pebble Lake", kAt, kAt.adding(7200),
                                          kAt.adding(900), 1, 2, 0, std::string("pebble-lake")});
         }},
        {"TripFeeling",
         [] {
             expectFullRoundTrip(TripFeeling{kA, "friend-1", 2, 8, {3, 8}});
         }},
        {"GuestStay", [] { expectFullRoundTrip(fullGuest()); }},
        {"GuestTally",
         [] {
             expectFullRoundTrip(GuestTally{"friend-1|Biscuit", 4});
         }},
        {"GreatFarewell", [] { expectFullRoundTrip(fullFarewell()); }},
        {"FarewellLog", [] { expectFullRoundTrip(fullFarewellLog()); }},
    };
    for (const auto& [name, check] : cases) {
        // The expectations sit in shared templates, so without this trace a failure would not say
        // which record it concerns.
        SCOPED_TRACE(name);
        check();
    }
}

TEST(SubsystemRecords, StoredFormsUseIdsUpperCaseUuidsAndSeconds) {
    // An enum is stored as a bare JSON string holding its id, and reading is strict about case:
    // "Mild" is refused.
    EXPECT_EQ(core::encodeText(ComfortDrama::light).value(), R"("light")");
    const auto heavy = core::decodeText<ComfortDrama>(R"("heavy")");
    ASSERT_TRUE(heavy.has_value());
    EXPECT_EQ(*heavy, ComfortDrama::heavy);
    EXPECT_FALSE(core::decodeText<ComfortDrama>(R"("Mild")"));

    // Pins the exact text: keys in alphabetical order, the loan nested, dates as seconds with
    // their fraction. The due time is 86400 seconds after the start, one day; the complaint
    // follows at 25 hours and the report at 27.
    EXPECT_EQ(
        core::encodeText(fullBelonging()).value(),
        R"({"condition":"dented","damagedDay":6,"id":"A1B2C3D4-0000-4000-8000-100000000010","item":"yarn",)"
        R"("loan":{"borrower":"A1B2C3D4-0000-4000-8000-100000000002","complainedAt":1700090000.25,)"
        R"("dueAt":1700086400.25,"extended":2,"reportedAt":1700097200.25,"reports":1,)"
        R"("since":1700000000.25,"sinceDay":7},"owner":"A1B2C3D4-0000-4000-8000-100000000001"})");
    // The time-out status keeps its mixed case.
    EXPECT_NE(core::encodeText(fullCase()).value().find(R"("status":"timeOut")"), std::string::npos);
    // Empty lists and maps are written out, unlike empty optionals. Reading depends on it, since a
    // missing lastOutfit or postcards key is an error.
    EXPECT_EQ(core::encodeText(PhoneState{}).value(),
              R"({"blocks":[],"fame":[],"feed":[],"lastOutfit":{},"notes":[],"tax":[]})");
    EXPECT_EQ(core::encodeText(FarewellLog{}).value(), R"({"misses":[],"postcards":[]})");
}

TEST(SubsystemRecords, AbsentOptionalsAreLeftOutAndNullReadsAsAbsent) {
    // Checks that the named keys are missing from the text, then makes the trip back, so that a
    // missing key is also shown to read as an empty optional.
    const auto leftOut = [](const auto& value, std::vector<std::string> keys) {
        const Json stored = Json::parse(core::encodeText(value).value());
        for (const auto& key : keys)
            EXPECT_FALSE(stored.contains(key)) << key;
        testing::expectRoundTrip(value);
    };
    leftOut(content::Belonging{id(10), "yarn", kA, content::BelongingCondition::fine, {}, {}},
            {"damagedDay", "loan"});
    leftOut(content::Loan{kB, kAt, 7, kAt, {}, {}, 0, 0}, {"complainedAt", "reportedAt"});
    // Starts from the full case and clears its optionals one by one, so the required members keep
    // real values.
    PetCase filed = fullCase();
    // Only the topic is filled, the one text that a subject cannot do without.
    filed.subject = CaseSubject{{}, {}, "the yarn", {}, {}, {}};
    filed.officer.reset();
    filed.crew.reset();
    filed.decidedBy.reset();
    filed.decidedAt.reset();
    filed.closedDay.reset();
    filed.minutes.reset();
    filed.overnight.reset();
    filed.supporters.reset();
    filed.court.reset();
    filed.courtMinutes.reset();
    leftOut(filed, {"officer", "crew", "decidedBy", "decidedAt", "closedDay", "minutes", "overnight",
                    "supporters", "court", "courtMinutes"});
    // The subject needs a call of its own because leftOut looks only at the top level of what it
    // is given.
    leftOut(filed.subject, {"belonging", "item", "memory", "hours", "other"});
    leftOut(
        content::PoliceCrew{
            content::PoliceVehicle::car, {officer(0, content::OfficerRank::officer)}, {}, {}, false},
        {"sergeant", "judge"});
    // The court list is itself optional, so no list and an empty list are two different states,
    // and only the first leaves the key out.
    leftOut(CitizenRecord{}, {"lastFuss", "court"});
    leftOut(CourtEntry{id(40), 1, CourtRuling::secondChance, {}, "Maple", {}, {}},
            {"minutes", "caseID", "finished"});
    leftOut(Post{}, {"about", "item", "topic", "memory", "outfit"});
    leftOut(DiaryEntry{}, {"comfort"});
    leftOut(Truce{}, {"mediator"});
    leftOut(ShowLog{}, {"gardenPlanted"});
    leftOut(OppRecord{}, {"victimDays"});
    // A petition that has just started has neither a next complaint nor a rest day.
    leftOut(Petition::started(kA, 4), {"nextComplaintAt", "restUntilDay"});
    leftOut(AwayTrip{}, {"place"});
    leftOut(GreatFarewellPlan{}, {"filmer"});

    // The encoder leaves empty optionals out, so the null values have to be put in by hand to show
    // that they read as absent.
    Json post = Json::parse(core::encodeText(fullPost()).value());
    post["about"] = nullptr;
    post["outfit"] = nullptr;
    const auto read = core::decode<Post>(post);
    ASSERT_TRUE(read.has_value()) << read.error().describe();
    EXPECT_FALSE(read->about.has_value());
    EXPECT_FALSE(read->outfit.has_value());
}

TEST(SubsystemRecords, BrokenInputsFailNamingTheKey) {
    // Some records key a map by a pet's id, so the id's text becomes part of the expected error
    // path.
    const std::string a = kA.text();
    // Paths join keys with dots and give list positions from zero in brackets: a bad parameter b
    // in the first line is lines[0].params.b.
    expectEachCaseFails(
        DiaryEntry{kA, 5, Mood::sad, {DiaryLine{"x", {}}}, 1, 2, {}},
        {
            {"unknown mood", [](Json& j) { j["mood"] = "grumpy"; }, "mood"},
            {"line without template", [](Json& j) { j["lines"][0].erase("template"); }, "lines[0].template"},
            {"param not text", [](Json& j) { j["lines"][0]["params"]["b"] = 3; }, "lines[0].params.b"},
        });
    // The loan may be missing as a whole, but once present it needs its own required keys, and the
    // error names them from the outside in.
    expectEachCaseFails(
        fullBelonging(),
        {
            {"missing condition", [](Json& j) { j.erase("condition"); }, "condition"},
            {"condition in another case", [](Json& j) { j["condition"] = "Shiny"; }, "condition"},
            {"loan without reports", [](Json& j) { j["loan"].erase("reports"); }, "loan.reports"},
            {"date as text", [](Json& j) { j["loan"]["dueAt"] = "tomorrow"; }, "loan.dueAt"},
        });
    // Only the second member is damaged, so the path must carry index 1 rather than stop at the
    // list.
    expectEachCaseFails(Crew{id(80), "The Crew", {kA, kB}, 4},
                        {
                            {"bad member id", [](Json& j) { j["members"][1] = "B"; }, "members[1]"},
                            {"missing formedDay", [](Json& j) { j.erase("formedDay"); }, "formedDay"},
                        });
    expectEachCaseFails(
        ShowLog{{ShowRecord{"quiz", 3, kAt, {kA}}}, {}},
        {
            {"missing records", [](Json& j) { j.erase("records"); }, "records"},
            {"record without at", [](Json& j) { j["records"][0].erase("at"); }, "records[0].at"},
        });
    // The mediator may be absent, yet a value that is there must be an id, so 7 fails instead of
    // reading as no mediator.
    expectEachCaseFails(Truce{id(81), kA, kB, 10, 15, {}},
                        {
                            {"missing until", [](Json& j) { j.erase("until"); }, "until"},
                            {"mediator not an id", [](Json& j) { j["mediator"] = 7; }, "mediator"},
                        });
    // The edits reach into the crew, so the sample must carry a judge and at least two officers.
    // "timeout" is the scene's word for the verdict, not the stored id "timeOut", and has to be
    // refused.
    expectEachCaseFails(
        fullCase(),
        {
            {"missing evidence", [](Json& j) { j.erase("evidence"); }, "evidence"},
            {"status in lower case", [](Json& j) { j["status"] = "timeout"; }, "status"},
            {"unknown kind", [](Json& j) { j["kind"] = "theft"; }, "kind"},
            {"unknown decider", [](Json& j) { j["decidedBy"] = "judge"; }, "decidedBy"},
            {"subject without topic", [](Json& j) { j["subject"].erase("topic"); }, "subject.topic"},
            {"officer rank", [](Json& j) { j["crew"]["officers"][1]["rank"] = "captain"; },
             "crew.officers[1].rank"},
            {"crew without slow", [](Json& j) { j["crew"].erase("slow"); }, "crew.slow"},
            {"judge kind", [](Json& j) { j["crew"]["judge"]["kind"] = "lion"; }, "crew.judge.kind"},
            {"evidence as text", [](Json& j) { j["evidence"] = "strong"; }, "evidence"},
            {"court ruling", [](Json& j) { j["court"] = "SecondChance"; }, "court"},
        });
    // One bad court entry fails the whole citizen record; the entry is not skipped.
    expectEachCaseFails(
        fullCitizen(),
        {
            {"missing good", [](Json& j) { j.erase("good"); }, "good"},
            {"court ruling", [](Json& j) { j["court"][0]["ruling"] = "Grounded"; }, "court[0].ruling"},
            {"court entry without judge", [](Json& j) { j["court"][0].erase("judge"); }, "court[0].judge"},
        });
    // In a map the key itself stands in the path, followed by the position in its list:
    // victimDays, a dot, the pet's id, then [0].
    expectEachCaseFails(
        OppRecord{content::OppKind::lion, 6, 3, "left", std::map<std::string, std::vector<int>>{{a, {2}}}},
        {
            {"opp in another case", [](Json& j) { j["opp"] = "Lion"; }, "opp"},
            {"victim day as text", [](Json& j) { j["victimDays"][kA.text()][0] = "2"; },
             "victimDays." + a + "[0]"},
        });
    expectEachCaseFails(
        Petition::started(kA, 4),
        {
            {"onVacation as text", [](Json& j) { j["onVacation"] = "no"; }, "onVacation"},
            {"missing vacationDays", [](Json& j) { j.erase("vacationDays"); }, "vacationDays"},
        });
    // A spin of 1.5 is refused rather than cut down to 1, and "make_up" is not accepted for the
    // topic makeUp.
    expectEachCaseFails(Rumor{id(82), RumorTopic::crush, kA, kB, 3, 1, {kA}, 5, kA},
                        {
                            {"fractional spin", [](Json& j) { j["spin"] = 1.5; }, "spin"},
                            {"unknown topic", [](Json& j) { j["topic"] = "make_up"; }, "topic"},
                            {"missing lastTeller", [](Json& j) { j.erase("lastTeller"); }, "lastTeller"},
                        });
    // The state fails as a whole only for its own keys; a record in one of its lists that does not
    // read is dropped alone (PhoneRecordsTest), and each record still names what it could not read.
    expectEachCaseFails(
        fullPhones(),
        {
            {"missing lastOutfit", [](Json& j) { j.erase("lastOutfit"); }, "lastOutfit"},
            {"outfit not a list", [](Json& j) { j["lastOutfit"][kA.text()] = "hat.red"; }, "lastOutfit." + a},
        });
    // Records from the state's lists are tested one at a time, so their paths start at the record
    // itself: kind, not feed[0].kind. The named copy keeps them alive for all the calls below.
    const PhoneState phones = fullPhones();
    expectEachCaseFails(
        phones.feed[0],
        {
            {"post kind in another case", [](Json& j) { j["kind"] = "Vent"; }, "kind"},
            {"unknown reply kind", [](Json& j) { j["replies"][1]["kind"] = "reply"; }, "replies[1].kind"},
            {"post without ratioed", [](Json& j) { j.erase("ratioed"); }, "ratioed"},
        });
    expectEachCaseFails(phones.notes[0], {{"note kind", [](Json& j) { j["kind"] = "call"; }, "kind"}});
    expectEachCaseFails(phones.fame[0], {{"fame phase", [](Json& j) { j["phase"] = "famous"; }, "phase"}});
    expectEachCaseFails(phones.tax[0], {{"tax outcome", [](Json& j) { j["outcome"] = "paid"; }, "outcome"}});
    expectEachCaseFails(phones.blocks[0], {{"block without until", [](Json& j) { j.erase("until"); }, "until"}});
    // The place is optional, but a number in it is an error and does not count as no place.
    expectEachCaseFails(AwayTrip{kA, "v", "f", "Fern", kAt, kAt, kAt, 0, 0, 0, {}},
                        {
                            {"missing nextBeatAt", [](Json& j) { j.erase("nextBeatAt"); }, "nextBeatAt"},
                            {"place not text", [](Json& j) { j["place"] = 3; }, "place"},
                        });
    expectEachCaseFails(TripFeeling{kA, "friend-1", 1, 2, {2}},
                        {
                            {"cold days not a list", [](Json& j) { j["coldDays"] = 2; }, "coldDays"},
                        });
    // The damaged bond is the second one, so the guest sample must have at least two.
    expectEachCaseFails(
        fullGuest(),
        {
            {"missing sentHome", [](Json& j) { j.erase("sentHome"); }, "sentHome"},
            {"bond without crush", [](Json& j) { j["bonds"][1].erase("crush"); }, "bonds[1].crush"},
        });
    expectEachCaseFails(GuestTally{"k", 4}, {{"missing day", [](Json& j) { j.erase("day"); }, "day"}});
    // Outcome ids have no underscores, and the path runs through the plan and its list of attempts
    // down to the bad value.
    expectEachCaseFails(
        fullFarewell(),
        {
            {"plan without lineSeed", [](Json& j) { j["plan"].erase("lineSeed"); }, "plan.lineSeed"},
            {"outcome with underscore", [](Json& j) { j["plan"]["attempts"][0]["outcome"] = "turn_away"; },
             "plan.attempts[0].outcome"},
            {"unknown kind", [](Json& j) { j["kind"] = "dragon"; }, "kind"},
        });
    // The number 1 is not accepted for shown; the reader does not convert between JSON types.
    expectEachCaseFails(fullFarewellLog(),
                        {
                            {"missing postcards", [](Json& j) { j.erase("postcards"); }, "postcards"},
                            {"postcard shown as number", [](Json& j) { j["postcards"][0]["shown"] = 1; },
                             "postcards[0].shown"},
                        });
}

TEST(SubsystemRecords, LoanHoursAndDueTime) {
    const content::Loan loan = fullLoan();
    // Counts full hours since the loan began: 59 minutes give 0 and 49 hours and one second give
    // 49. A time before the start gives 0, not a negative count.
    EXPECT_EQ(loan.hoursOut(kAt.adding(59 * 60)), 0);
    EXPECT_EQ(loan.hoursOut(kAt.adding(-7200)), 0);
    EXPECT_EQ(loan.hoursOut(kAt.adding(49 * 3600 + 1)), 49);
    // The due moment itself is already overdue; half a second earlier is not.
    EXPECT_TRUE(loan.isOverdue(loan.dueAt));
    EXPECT_FALSE(loan.isOverdue(loan.dueAt.adding(-0.5)));
    const content::Belonging lent = fullBelonging();
    // While a loan exists the borrower is the holder; once it is cleared, the owner is again.
    EXPECT_EQ(lent.holder(), kB);
    content::Belonging home = lent;
    home.loan.reset();
    EXPECT_EQ(home.holder(), kA);
    // A crash worsens the condition by a step, and wrecked is where it stops.
    EXPECT_EQ(afterCrash(content::BelongingCondition::fine), content::BelongingCondition::dented);
    EXPECT_EQ(afterCrash(content::BelongingCondition::wrecked), content::BelongingCondition::wrecked);
}

TEST(SubsystemRecords, WhoACaseTruceOrRumorInvolves) {
    const PetCase c = fullCase();
    // Involvement reaches beyond the two parties: supporters and the officer count too.
    EXPECT_TRUE(c.involves(kD)) << "a supporter";
    EXPECT_TRUE(c.involves(id(20))) << "the officer";
    PetCase plain = c;
    // With supporters and officer gone, the third pet is left only in the case's subject, and that
    // does not involve it.
    plain.supporters.reset();
    plain.officer.reset();
    EXPECT_FALSE(plain.involves(kC)) << "the subject's other pet alone";
    EXPECT_FALSE(plain.involves(id(20)));
    // The order of the two pets does not matter, but both must be the parties: one party and a
    // third pet are not enough.
    EXPECT_TRUE(c.isBetween(kB, kA));
    EXPECT_FALSE(c.isBetween(kA, kC));

    const Truce truce{id(81), kA, kB, 10, 15, kC};
    EXPECT_TRUE(truce.isBetween(kB, kA));
    EXPECT_FALSE(truce.involves(kC)) << "the mediator is no party";
    // The third pet has heard the rumor and was the last to tell it, yet only the two pets the
    // rumor is about are involved.
    const Rumor rumor{id(82), RumorTopic::fight, kA, kB, 1, 0, {kC}, 1, kC};
    EXPECT_FALSE(rumor.involves(kC)) << "hearing it is not being in it";
}

TEST(SubsystemRecords, PoliceCrewMembersAndRoles) {
    const content::PoliceCrew truck = fullCrew();
    // Three officers, the sergeant and the judge make five.
    EXPECT_EQ(truck.everyone().size(), 5u);
    // The lookup by id covers the judge as well as the officers on the vehicle, and an id from
    // outside the crew gives an empty result.
    EXPECT_EQ(truck.officer(id(24)), truck.judge);
    EXPECT_FALSE(truck.officer(kA));
    const auto roles = truck.roles();
    // Officers take the letters from c onward in crew order, while s and j are kept for sergeant
    // and judge.
    EXPECT_EQ(roles, (std::map<std::string, Uuid>{
                         {"c", id(20)}, {"d", id(21)}, {"e", id(22)}, {"s", id(23)}, {"j", id(24)}}));
    // A damaged crew without officers has no lead rather than failing.
    EXPECT_FALSE(content::PoliceCrew{}.lead());
    EXPECT_TRUE(content::PoliceCrew{}.roles().empty());
}

TEST(SubsystemRecords, SmallDerivedValues) {
    // Three values of 0.04 add up to 0.12 and still count as blank, while a single 0.05 below does
    // not. So each value is held against the limit alone, not their sum.
    CitizenRecord faded{0.04, 0.04, 0.04, 3, std::vector<CourtEntry>{}};
    EXPECT_TRUE(faded.isBlank()) << "an empty court list and a fuss day do not count";
    // The list was created empty above, so the optional can be dereferenced; a single entry is
    // enough to end the blank state.
    faded.court->push_back(fullCourtEntry());
    EXPECT_FALSE(faded.isBlank());
    EXPECT_FALSE((CitizenRecord{0.05, 0, 0, {}, {}}).isBlank());

    GuestStay guest = fullGuest();
    // The three values set here add up to 4, so the expected 5 also rests on a weight or on
    // another member of the sample.
    guest.beats = 1;
    guest.petted = 2;
    guest.treats = 1;
    EXPECT_EQ(guest.contacts(), 5);

    // Only the last two bytes are set, so the id's text ends in 1020; the page's id then adds a
    // dash and the day, 5.
    std::array<std::uint8_t, 16> bytes{};
    bytes[14] = 0x10;
    bytes[15] = 0x20;
    DiaryEntry page;
    page.pet = Uuid(bytes);
    page.day = 5;
    EXPECT_EQ(page.id(), "00000000-0000-0000-0000-000000001020-5");

    EXPECT_EQ(englishName(content::OppKind::trex), "the T. rex");
    EXPECT_EQ(englishShort(content::OppKind::croc), "Crocodile");
    EXPECT_TRUE(isAlive(CaseStatus::hearing));
    EXPECT_FALSE(isAlive(CaseStatus::settled));
    // Cancelled is not the end of a fame story and still counts as alive; redeemed is.
    EXPECT_TRUE(isAlive(FamePhase::cancelled));
    EXPECT_FALSE(isAlive(FamePhase::redeemed));
    EXPECT_TRUE(madePeace(FarewellTruceOutcome::hug));
    EXPECT_FALSE(madePeace(FarewellTruceOutcome::lastDig));

    // The day 9 lands in the fourth member; the counts start at zero, the optionals empty and the
    // vacation flag off.
    const Petition fresh = Petition::started(kA, 9);
    EXPECT_EQ(fresh, (Petition{kA, 0, 0, 9, {}, {}, {}, false}));
}

} // namespace
} // namespace kobble::brain
