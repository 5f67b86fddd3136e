/*
 * Checks the families that turn a household's feelings, phones, loans, grudges and taxes into
 * surprise candidates, and the functions that complete a chosen one. A family is built on the
 * brain and a weight function, and its candidates carry casts of named roles with weights. Once a
 * cast is known, addParams fills in names, topics and things, and leaves the params alone for a
 * type or cast that isn't its own. The case director is also ticked directly, to check how often
 * it files a case and that waiting draws no random number.
 */
#include "episodes/engine/SurpriseFamilies.hpp"

#include "episodes/engine/SurpriseCasting.hpp"

#include "brain/fixtures/BelongingsFixture.hpp"
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/phones/Phones.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::episodes {
namespace KOBBLE_TEST_UNIT {

using Candidate = SurpriseDirector::Candidate;
using Roles = SurpriseDirector::Roles;
using Casts = std::vector<std::pair<Roles, double>>;

// Gives each type weight 1, so the numbers a test reads come from the pets and not from the
// catalog. Tests that want a family switched off pass a function returning 0 instead.
const SurpriseDirector::Weight everyOne = [](const std::string&) { return 1.0; };

// The pointer leads into the vector passed in, so that vector must outlive its use. For a
// temporary, as in some checks below, that means within the same full expression.
const Candidate* find(const std::vector<Candidate>& candidates, std::string_view type) {
    const auto found = std::ranges::find(candidates, type, &Candidate::type);
    return found == candidates.end() ? nullptr : &*found;
}

// Two or three strangers out: no relationships until a test sets them.
struct Strangers : brain::testing::BrainFixture {
    core::Uuid a = add("Ann");
    core::Uuid b = add("Ben");
    // Members are initialised before this body runs, so the clear also removes whatever records
    // adding Ann and Ben made. A pet that a test adds later comes after the clear.
    Strangers() { brain.household.relationships.clear(); }
    // From's feeling toward to, made when there is none.
    void relate(const core::Uuid& from, const core::Uuid& to, double affinity, bool crush = false) {
        // Records are one-way, so a mutual feeling takes two calls. When none is found, insert
        // returns the new record's place, which replaces an iterator that growth may have made
        // invalid. The crush flag is written on each call, so a call that leaves it out ends an
        // earlier crush.
        auto& all = brain.household.relationships;
        auto found = std::ranges::find_if(all, [&](const brain::Relationship& r) { return r.from == from && r.to == to; });
        if (found == all.end()) found = all.insert(all.end(), brain::Relationship{.from = from, .to = to});
        found->affinity = affinity;
        found->crush = crush;
    }
    Roles pair(const core::Uuid& x, const core::Uuid& y) const { return {{"a", x}, {"b", y}}; }
};

TEST(SocialSurprises, TwoStrangersMayBondOrFallOutButGiveNothing) {
    Strangers f;
    const auto found = SocialSurprises(f.brain, everyOne).candidates();
    ASSERT_TRUE(find(found, "chat.bond"));
    // With no record in either direction both count as 0, and 0.6 is the bond's share at 0. Each
    // order of the pair is a cast of its own, because the roles differ.
    EXPECT_EQ(find(found, "chat.bond")->options, (Casts{{f.pair(f.a, f.b), 0.6}, {f.pair(f.b, f.a), 0.6}}));
    ASSERT_TRUE(find(found, "chat.fallout"));
    EXPECT_EQ(find(found, "chat.fallout")->options, (Casts{{f.pair(f.a, f.b), 1.0}, {f.pair(f.b, f.a), 1.0}}));
    EXPECT_FALSE(find(found, "chat.gift"));
    EXPECT_FALSE(find(found, "chat.sellout")) << "two pets make no trio";

    f.pet(f.a).traits = {"friendly"};
    const auto friendly = SocialSurprises(f.brain, everyOne).candidates();
    // The first option has Ann in role a, so her trait lifts the neutral 0.6 to 0.9.
    EXPECT_DOUBLE_EQ(find(friendly, "chat.bond")->options[0].second, 0.9);
}

TEST(SocialSurprises, FeelingsSetTheBondGiftAndFalloutCasts) {
    struct Case {
        double affinity;
        bool crush;
        double bond;
        bool gift;
        bool fallout;
    };
    // The bond's share follows 0.6 + affinity / 100 with a floor of 0.2: 25 gives 0.85, while -40
    // and -60 both give 0.2. A gift comes at 10, and at 9 with the help of a crush. A fallout is
    // still possible at 10 but no longer at 25.
    const Case cases[] = {
        {-40, false, 0.2, false, true}, {-60, false, 0.2, false, true}, {0, false, 0.6, false, true},
        {10, false, 0.7, true, true},   {9, true, 0.69, true, true},    {25, false, 0.85, true, false},
        {40, false, 1.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.affinity);
        Strangers f;
        f.relate(f.a, f.b, c.affinity, c.crush);
        const auto found = SocialSurprises(f.brain, everyOne).candidates();
        EXPECT_NEAR(find(found, "chat.bond")->options.front().second, c.bond, 1e-9);
        // Looks for the cast from Ann to Ben, not just for the type. Ben has no record toward Ann,
        // so his own fallout stays on offer at 0 and would hide that hers is gone.
        const auto has = [&](const char* type) {
            const Candidate* candidate = find(found, type);
            return candidate && std::ranges::find(candidate->options, f.pair(f.a, f.b), &std::pair<Roles, double>::first) !=
                                    candidate->options.end();
        };
        EXPECT_EQ(has("chat.gift"), c.gift);
        EXPECT_EQ(has("chat.fallout"), c.fallout);
    }
}

TEST(SocialSurprises, CrewsFormAmongFondLonersAndRecruitOrSnubOutsiders) {
    Strangers f;
    f.relate(f.a, f.b, 30);
    f.relate(f.b, f.a, 30);
    f.brain.household.day = 4;
    auto found = SocialSurprises(f.brain, everyOne).candidates();
    ASSERT_TRUE(find(found, "crew.form"));
    // Unlike a bond, a new crew lists its pair once, in household order.
    EXPECT_EQ(find(found, "crew.form")->options, (Casts{{f.pair(f.a, f.b), 1.0}}));

    // Ann's crew of two has Cy outside, who is cold to Ann: a recruit at 0.1, a snub at 80/60.
    const core::Uuid c = f.add("Cy");
    const core::Uuid d = f.add("Di");
    f.brain.household.crews = std::vector{brain::Crew{.id = f.brain.newID(), .name = "Paws", .members = {f.a, d}}};
    f.relate(f.a, c, 20);
    f.relate(c, f.a, -40);
    found = SocialSurprises(f.brain, everyOne).candidates();
    // The share follows the outsider's feeling toward Ann, (affinity + 20) / 60. Ben at 30 gives
    // 50/60; Cy at -40 would give less than nothing and is held at the floor of 0.1.
    ASSERT_TRUE(find(found, "crew.recruit"));
    // Ben, whom Ann likes at 30 and who likes her back, is asked too: 50/60 and 10/60.
    EXPECT_EQ(find(found, "crew.recruit")->options, (Casts{{f.pair(f.a, f.b), 50.0 / 60}, {f.pair(f.a, c), 0.1}}));
    // Snubs run the other way, (40 - affinity) / 60: Ben at 30 gives 10/60 and Cy at -40 gives
    // 80/60.
    const Casts& snubs = find(found, "crew.snub")->options;
    ASSERT_EQ(snubs.size(), 2u);
    EXPECT_NEAR(snubs[0].second, 10.0 / 60, 1e-9);
    EXPECT_NEAR(snubs[1].second, 80.0 / 60, 1e-9);
    // Three crews already: no more form.
    f.brain.household.crews->push_back({.id = f.brain.newID(), .name = "B", .members = {}});
    f.brain.household.crews->push_back({.id = f.brain.newID(), .name = "C", .members = {}});
    // Ben and Cy are now fond of each other and in no crew, so it is the count of crews that
    // refuses them.
    f.relate(f.b, c, 40);
    f.relate(c, f.b, 40);
    EXPECT_FALSE(find(SocialSurprises(f.brain, everyOne).candidates(), "crew.form"));
}

TEST(GiggleSurprise, FondPairsGiggleOnceEveryThreeHoursAndAskedForAnyPairMay) {
    Strangers f;
    f.relate(f.a, f.b, 20);
    f.relate(f.b, f.a, 20);
    const auto giggles = GiggleSurprise(f.brain, everyOne).candidate(false);
    ASSERT_TRUE(giggles);
    EXPECT_EQ(giggles->options, (Casts{{f.pair(f.a, f.b), 0.8}, {f.pair(f.b, f.a), 0.8}}));

    // The wait ends exactly at three hours: 10740 seconds is too soon and 10800 is enough.
    f.brain.household.lastGigglesAt = f.brain.now().adding(-(3 * 3600 - 60));
    EXPECT_FALSE(GiggleSurprise(f.brain, everyOne).candidate(false)) << "2 h 59 min ago";
    f.brain.household.lastGigglesAt = f.brain.now().adding(-3 * 3600);
    EXPECT_TRUE(GiggleSurprise(f.brain, everyOne).candidate(false)) << "3 h ago";

    // Ann still likes Ben at 20, but company needs both directions, and Ben's 9 is too little.
    f.relate(f.b, f.a, 9);
    EXPECT_FALSE(GiggleSurprise(f.brain, everyOne).candidate(false)) << "no company";
    const auto asked = GiggleSurprise(f.brain, everyOne).candidate(true);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->options.size(), 2u);
    // Asking for giggles lifts the need for fondness, but not a weight of 0, which still switches
    // the type off.
    EXPECT_FALSE(GiggleSurprise(f.brain, [](const std::string&) { return 0.0; }).candidate(true));
}

TEST(PhoneSurprises, PhonesOffOfferNothingAndACrushIsAnsweredWarmOrCold) {
    Strangers f;
    f.relate(f.a, f.b, 5, true);
    auto found = PhoneSurprises(f.brain, everyOne).candidates();
    ASSERT_TRUE(find(found, "phone.dm.warm"));
    // Ben has no record toward Ann, so her crush is answered warmly with a share of 0.2 and coldly
    // with 0.8. The two split one whole.
    EXPECT_NEAR(find(found, "phone.dm.warm")->options.at(0).second, 0.2, 1e-9);
    EXPECT_NEAR(find(found, "phone.dm.cold")->options.at(0).second, 0.8, 1e-9);
    EXPECT_FALSE(find(found, "chat.wrong")) << "two phone pets send nothing astray";

    f.brain.household.petPhones = false;
    EXPECT_TRUE(PhoneSurprises(f.brain, everyOne).candidates().empty());
}

TEST(NewsSurprises, StreetInterviewsWeighTheGuestAndWaitFiveHours) {
    Strangers f;
    f.brain.household.petPhones = false;
    auto found = NewsSurprises(f.brain, everyOne).candidates(false);
    ASSERT_TRUE(find(found, "news.street"));
    // A guest the interviewer feels nothing about weighs (0 + 40) / 60.
    EXPECT_NEAR(find(found, "news.street")->options.at(0).second, 40.0 / 60, 1e-9);
    EXPECT_EQ(find(found, "news.street")->options.size(), 2u) << "phones off: no third pet";

    f.relate(f.a, f.b, -30);
    found = NewsSurprises(f.brain, everyOne).candidates(false);
    // Ben may still interview Ann, since his feeling toward her has no record, so one of the two
    // casts is left. The forced call below brings the other back.
    EXPECT_EQ(find(found, "news.street")->options.size(), 1u) << "Ann does not interview Ben at -30";
    EXPECT_EQ(find(NewsSurprises(f.brain, everyOne).candidates(true), "news.street")->options.size(), 2u);

    // One second short of five hours, 18000 seconds, still waits. A forced call ignores the wait.
    f.brain.household.lastInterviewAt = f.brain.now().adding(-17999);
    EXPECT_TRUE(NewsSurprises(f.brain, everyOne).candidates(false).empty());
    EXPECT_FALSE(NewsSurprises(f.brain, everyOne).candidates(true).empty());
}

TEST(SocialParams, ChatsGetATopicAGiftAndTheCastsNamesAndOthersStayUntouched) {
    Strangers f;
    SurpriseDirector::Params params{{"keep", "me"}};
    // A copy of the generator, compared after the call, shows that a type outside this family
    // neither changes the params nor uses up a random number.
    const auto before = f.brain.roll("surprise", [](core::PCG32& g) { return g; });
    SocialSurprises::addParams(params, "fight", f.pair(f.a, f.b), f.brain);
    EXPECT_EQ(params, (SurpriseDirector::Params{{"keep", "me"}}));
    EXPECT_EQ(f.brain.roll("surprise", [](core::PCG32& g) { return g; }).next32(), core::PCG32(before).next32());

    // A fresh id belongs to no pet, so role c can't be given a name. The old "c" entry must then
    // be erased, or a text would name a pet from an earlier cast.
    const core::Uuid gone = f.brain.newID();
    params = {{"c", "stale"}};
    SocialSurprises::addParams(params, "phone.call.yes", {{"a", f.a}, {"b", f.b}, {"c", gone}}, f.brain);
    EXPECT_EQ(params.at("a"), "Ann");
    EXPECT_EQ(params.at("b"), "Ben");
    EXPECT_FALSE(params.contains("c")) << "a pet no longer in the household";
    // When the content has chat topics the topic is a draw, so its presence is what counts here.
    // Without them it must be the fixed text.
    EXPECT_EQ(params.at("topic"), f.brain.content->surprises.chatTopics ? params.at("topic") : "the sunny spot");
    EXPECT_TRUE(params.contains("gift"));

    f.brain.household.crews = std::vector{brain::Crew{.id = f.brain.newID(), .name = "The Crew", .members = {}}};
    params = {{"crew", "Old"}};
    // The value already stored under "crew" is replaced, not kept.
    SocialSurprises::addParams(params, "crew.form", f.pair(f.a, f.b), f.brain);
    EXPECT_EQ(params.at("crew"), "The Crew") << "no free name left: the default";
}

TEST(BorrowSurprises, ALoanAskedForIsCastForEveryEndingAndCompletedWithTheThing) {
    brain::testing::KiteFixture f;
    const auto found = BorrowSurprises(f.brain, everyOne).candidates();
    std::vector<std::string> types;
    for (const Candidate& c : found) types.push_back(c.type);
    EXPECT_EQ(types, (std::vector<std::string>{"borrow.no", "borrow.fine", "borrow.damaged.angry",
                                               "borrow.damaged.sad", "borrow.late"}));
    // These two types cover both reactions: the ending ".sad" gives "sad", and borrow.late falls
    // to "angry".
    for (const char* type : {"borrow.late", "borrow.damaged.sad"}) {
        SCOPED_TRACE(type);
        SurpriseDirector::Params params;
        BorrowSurprises::addParams(params, type, {{"a", f.borrower}, {"b", f.owner}}, f.brain);
        EXPECT_EQ(params.at("belonging"), f.kite.text());
        EXPECT_EQ(params.at("prop"), "kite");
        EXPECT_EQ(params.at("condition"), "fine");
        EXPECT_EQ(params.at("after"), "dented");
        EXPECT_EQ(params.at("react"), std::string(type).ends_with(".sad") ? "sad" : "angry");
        // The hours are drawn, so the test checks the range of 3 to 6 and not one number.
        const int hours = std::stoi(params.at("hours"));
        EXPECT_GE(hours, 3);
        EXPECT_LE(hours, 6);
        // Role a becomes "pet:" and the id here, where the chats above store the pet's name.
        EXPECT_EQ(params.at("a"), "pet:" + f.borrower.text());
    }
    SurpriseDirector::Params untouched{{"x", "y"}};
    BorrowSurprises::addParams(untouched, "borrow.fine", {{"a", f.borrower}}, f.brain);
    EXPECT_EQ(untouched, (SurpriseDirector::Params{{"x", "y"}})) << "no owner cast";
}

TEST(NewsParams, NamesFillInOnePassAndAMissingPetReadsAFriend) {
    Strangers f;
    // The name looks like a placeholder on purpose: filling the text again after inserting it
    // would find {b} a second time.
    f.pet(f.b).name = "{b}";
    // Replacing the list with one topic leaves the draw a single outcome, so the finished texts
    // are known.
    f.editContent([](content::ContentBundle& bundle) {
        bundle.surprises.interviewTopics = std::vector<content::InterviewTopic>{
            {.id = "poll1", .kind = content::InterviewTopic::Kind::poll, .ask = "{a} asks {b} about {other}",
             .answer = "{b}!", .wrap = "{other}{b}"}};
    });
    SurpriseDirector::Params params;
    NewsSurprises::addParams(params, "news.street", f.pair(f.a, f.b), f.brain);
    EXPECT_EQ(params.at("topicID"), "poll1");
    EXPECT_EQ(params.at("a"), "Ann");
    // Trace: {a} becomes "Ann", {b} becomes the name "{b}" and is left as it is, and {other} has
    // no third pet in the cast, so it reads "a friend".
    EXPECT_EQ(params.at("ask"), "Ann asks {b} about a friend") << "a name that reads {b} is not filled again";
    EXPECT_EQ(params.at("answer"), "{b}!");
    EXPECT_EQ(params.at("wrap"), "a friend{b}");
}

// Loud holds a grudge against Pip (a cold bond and a snack heist in mind) and, anxious, would
// rather tell than settle it.
struct Grudge : brain::testing::JusticeWorld {
    core::Uuid loud = add("Loud", {"dramatic", "anxious"});
    Grudge() {
        setAffinity(loud, pip, -130);
        // Pip comes first in the list and is the {a} of the text, the one who took the snacks.
        remembers(loud, brain::MemoryKind::heist, {pip, loud}, "{a} took my snacks.");
        scenes({"case.report"});
    }
    // Draws from a copy, so looking doesn't move the stream. Two equal results mean that nothing
    // drew from "cases" in between.
    std::uint32_t nextCasesDraw() { return brain.roll("cases", [](core::PCG32& g) { return g; }).next32(); }
};

TEST(CaseDirector, AGrudgeIsFiledAtMostEveryThreeHoursAndOnlyAmongFreePets) {
    Grudge f;
    // Without a grudge strong enough to lead to a case, the empty tick below would say nothing
    // about the wait.
    ASSERT_GE(brain::justice::grudgeStrength(f.brain, f.loud, f.pip), casting::leadingGrudge);

    // The reference is used again after the first tick, which files nothing. Don't use it past the
    // second tick, since a new case may move the stored ones.
    brain::PetCase& earlier = f.file(f.miso, f.pip, brain::CaseStatus::settled);
    earlier.filedAt = f.brain.now().adding(-(3 * 3600 - 60));
    const std::uint32_t untouched = f.nextCasesDraw();
    EXPECT_TRUE(CaseDirector{}.tick(f.brain, 100).empty()) << "a case 2 h 59 min ago";
    EXPECT_EQ(f.nextCasesDraw(), untouched) << "nothing drawn";

    earlier.filedAt = f.brain.now().adding(-3 * 3600);
    const auto filed = CaseDirector{}.tick(f.brain, 100);
    EXPECT_FALSE(filed.empty()) << "three hours on, a sure chance files Loud's case";
    EXPECT_NE(f.nextCasesDraw(), untouched);
}


TEST(CaseSurprises, AGrudgeActedOnIsACallForEachVerdictByItsOddsAndAnyDislikeAFuss) {
    Grudge f;
    const auto found = CaseSurprises(f.brain, everyOne).candidates();
    // The grudge's strength times Loud's readiness to call is the whole that the five verdicts
    // share out, so their weights must add up to it.
    const double acted = brain::justice::grudgeStrength(f.brain, f.loud, f.pip) * brain::justice::callsPolice(f.pet(f.loud));
    double verdicts = 0;
    for (const char* type : {"case.call.dismissed", "case.call.warning", "case.call.timeout", "case.call.settled",
                             "case.call.backfired"}) {
        const Candidate* call = find(found, type);
        ASSERT_TRUE(call) << type;
        ASSERT_EQ(call->options.size(), 1u) << type;
        EXPECT_EQ(call->options[0].first, (Roles{{"a", f.loud}, {"b", f.pip}})) << type;
        // A candidate weighs its type's weight times the mean of its options. With weight 1 and
        // one option, that is the option itself; the fuss below has two, so it takes their mean.
        EXPECT_DOUBLE_EQ(call->weight, call->options[0].second) << type;
        verdicts += call->weight;
    }
    EXPECT_NEAR(verdicts, acted, 1e-9) << "the verdicts' odds share the grudge acted on";
    const Candidate* fuss = find(found, "case.call.fuss");
    ASSERT_TRUE(fuss);
    EXPECT_EQ(fuss->options.size(), 2u);
    EXPECT_DOUBLE_EQ(fuss->weight, (fuss->options[0].second + fuss->options[1].second) / 2);

    EXPECT_TRUE(CaseSurprises(f.brain, [](const std::string&) { return 0.0; }).candidates().empty());
    // Visiting pets can't be cast. With Pip and Miso away Loud is alone, and a call needs two
    // pets.
    f.pet(f.pip).status = brain::petstatus::Visiting{"friend", f.brain.now().adding(3600)};
    f.pet(f.miso).status = brain::petstatus::Visiting{"friend", f.brain.now().adding(3600)};
    EXPECT_TRUE(CaseSurprises(f.brain, everyOne).candidates().empty()) << "one pet out";
}

// Miso took Pip's snacks two days ago; the pets have phones.
struct TaxDay : brain::testing::JusticeWorld {
    TaxDay() {
        brain.household.petPhones = true;
        setDay(10);
        remembers(miso, brain::MemoryKind::heist, {miso, pip}, "{a} took the snacks.");
    }
};

TEST(TaxSurprises, ATaxpayerMayConfessOrBeAuditedBeforeTheOtherPetAndHalfTheAuditsShare) {
    TaxDay f;
    const auto found = TaxSurprises(f.brain, everyOne).candidates();
    const Candidate* confession = find(found, "tax.confess.declared");
    ASSERT_TRUE(confession);
    // The taxpayer who confesses is role a and the other pet is role c. In the audits below the
    // taxpayer moves to role b.
    EXPECT_EQ(confession->options, (Casts{{Roles{{"a", f.miso}, {"c", f.pip}}, 1.0}}));
    double audits = 0;
    for (const char* type : {"tax.audit.clear", "tax.audit.owes", "tax.audit.warning"}) {
        const Candidate* audit = find(found, type);
        ASSERT_TRUE(audit) << type;
        ASSERT_EQ(audit->options.size(), 1u) << type;
        EXPECT_EQ(audit->options[0].first, (Roles{{"b", f.miso}, {"c", f.pip}})) << type;
        audits += audit->weight;
    }
    // The three audit results divide a share of 0.5 between them, half of the confession's 1.0.
    EXPECT_DOUBLE_EQ(audits, 0.5);
    EXPECT_TRUE(std::ranges::none_of(found, [](const Candidate& c) { return c.type.starts_with("tax.tip."); }))
        << "nobody holds a grudge to tip the office off";
    EXPECT_TRUE(find(PhoneSurprises(f.brain, everyOne).candidates(), "tax.confess.declared")) << "the phones hand them on";

    f.brain.household.petPhones = false;
    EXPECT_TRUE(TaxSurprises(f.brain, everyOne).candidates().empty());
}

TEST(TaxParams, TheThingTaxedAndOneToThreeCrumbs) {
    TaxDay f;
    SurpriseDirector::Params params;
    TaxSurprises::addParams(params, "tax.confess.declared", {{"a", f.miso}, {"c", f.pip}}, f.brain);
    EXPECT_EQ(params.at("thing"), "the stolen snacks");
    // The number of crumbs is drawn, so it is checked as a range.
    const int crumbs = std::stoi(params.at("crumbs"));
    EXPECT_TRUE(crumbs >= 1 && crumbs <= 3) << crumbs;

    SurpriseDirector::Params untouched{{"x", "y"}};
    // This cast has no role b, so there is no taxpayer to look up and the params stay as they
    // were. The chat below has one, but its type isn't a tax type.
    TaxSurprises::addParams(untouched, "tax.audit.owes", {{"a", f.miso}, {"c", f.pip}}, f.brain);
    EXPECT_EQ(untouched, (SurpriseDirector::Params{{"x", "y"}})) << "an audit's taxpayer is role b";
    TaxSurprises::addParams(untouched, "chat.bond", {{"a", f.miso}, {"b", f.pip}}, f.brain);
    EXPECT_EQ(untouched, (SurpriseDirector::Params{{"x", "y"}}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::episodes
