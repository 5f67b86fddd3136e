/*
 * Feeds the case checks a bundle that satisfies them, then spoilt variants of it, and compares the
 * issue texts. caseBundle() builds the consistent bundle out of scene() and court(). Each table
 * row names a fault, plants it through a lambda and lists the issues expected, with an empty list
 * where the change is allowed. expectRows drives the tables through check(), which narrows
 * validation to CaseChecks. Rows reach entries by index or by back(), so the order in which the
 * fixture fills its types and steps is something the rows depend on.
 */
#include "content/fixtures/ValidatorSpoiltRows.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/validator/CaseChecks.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::expectRows;
using testing::SpoiltRow;
using Action = SurpriseStep::Action;
using Row = SpoiltRow<ContentBundle>;

// Only role a acts in this scene, so it cannot satisfy a hearing by itself; caseBundle() adds the
// steps for b and c.
SurpriseDefinition scene(std::string id) {
    SurpriseDefinition made;
    made.id = std::move(id);
    made.steps = {{.actor = "a", .action = Action::speak, .line = "case.call"}};
    return made;
}

// A court scene as the police system needs it: the judge opens and closes, and speaks each ruling.
SurpriseDefinition court(std::string id) {
    // The finished steps are 0 the call by a, 1 courtOpen, 2 to 4 the rulings secondChance,
    // service and grounded, and 5 the gavel. Rows rely on this order: steps[2] is taken as the
    // secondChance line and steps.back() as the gavel.
    auto made = scene(std::move(id));
    made.steps.push_back({.actor = "j", .action = Action::courtOpen, .target = "a"});
    // The loop variable has to be a std::string: adding a literal to a plain character pointer in
    // the body would not compile.
    for (const std::string ruling : {"secondChance", "service", "grounded"}) {
        // Each ruling line has a condition list holding just its own id, so service gives the line
        // court.rule.service with when [service].
        made.steps.push_back(
            {.actor = "j", .action = Action::speak, .line = "court.rule." + ruling, .when = {{ruling}}});
    }
    made.steps.push_back({.actor = "j", .action = Action::gavel});
    return made;
}

// Everything the case checks read, consistent: every case kind once (evidence at both limits, a
// topic of exactly 30 characters), eight fuss topics, every scene and every line key (with empty
// pools), and a hearing with its three roles.
ContentBundle caseBundle() {
    // Names, kinds, signs and sizes that are not set below keep the catalog's defaults, and rows
    // build on those too: removing one default name leaves eleven, one short of the required
    // twelve.
    ContentBundle bundle;
    // Types follow the order of typeIDs, which rows use by position: 0 is lateLoan, 3 is prank, 4
    // is caper, and the last is fuss.
    for (const auto id : CaseCatalog::typeIDs)
        bundle.cases.types.push_back({std::string(id), "a squabble", 0.5});
    // Both ends of the evidence range are inclusive: 0.2 here and 0.95 below pass, while the rows
    // get 0 and 0.96 reported.
    bundle.cases.types[0].evidence = 0.2;
    bundle.cases.types[1].evidence = 0.95;
    bundle.cases.types[2].topic = "who ate the last crumb of pie!";
    // Eight is the minimum, so a row that pops one entry gets the issue for too few topics.
    bundle.cases.police.fuss = {{"hum", "humming"},   {"close", "sitting close"}, {"tap", "tapping"},
                                {"snore", "snoring"}, {"crumbs", "crumbs"},       {"sock", "a sock"},
                                {"lamp", "the lamp"}, {"box", "the box"}};
    // Ids ending in .court need the judge's steps as well, since a plain scene() there would be
    // reported for its missing gavel and rulings.
    for (const auto& id : CaseCatalog::scenes()) {
        bundle.surprises.surprises.push_back(id.ends_with(".court") ? court(id) : scene(id));
    }
    // The key's presence is what counts; an empty pool satisfies the check, and erasing the key is
    // what gets it reported.
    for (const auto key : ContentValidator::caseLines)
        bundle.lines.pools[std::string(key)] = {};
    // Role a comes from the call that scene() adds, b and c from the two steps below. A case scene
    // with a caseVerdict needs all three among its steps.
    auto hearing = scene("case.hearing");
    hearing.steps.push_back({.actor = "b", .action = Action::officerArrive, .target = "c"});
    // This stays the last step: rows take role c out of the hearing with steps.pop_back().
    hearing.steps.push_back({.actor = "c", .action = Action::wagPaw, .target = "b"});
    // caseVerdict is read by position as reporter, accused, officer and verdict, here a, b, c and
    // timeOut. caseAnswer and caseRuling hold exactly one choice each.
    hearing.choices = {{.id = "hear",
                        .label = "hear them out",
                        .effects = {{.caseAnswer = {{"a"}},
                                     .caseRuling = {{"b"}},
                                     .caseVerdict = {{"a", "b", "c", "timeOut"}}}},
                        .when = {{"officer", "!judge"}}}};
    bundle.surprises.surprises.push_back(hearing);
    return bundle;
}

// Returns a reference into the bundle's own vector so that a row can edit the scene in place.
// Adding a surprise may move the elements, so take the reference after any such addition.
SurpriseDefinition& surprise(ContentBundle& bundle, std::string_view id) {
    for (auto& definition : bundle.surprises.surprises) {
        if (definition.id == id) return definition;
    }
    // A mistyped id in a row ends in an exception here rather than in a spoil step that changes
    // nothing.
    throw std::logic_error("no surprise in the fixture");
}

// Gives the effects of the hearing's first choice. It dereferences the optional choices without a
// test, so the hearing must still have its choices when a row calls this.
std::vector<StoryEffect>& hearingEffects(ContentBundle& bundle) {
    return (*surprise(bundle, "case.hearing").choices)[0].effects;
}

ContentValidator::Issues check(const ContentBundle& bundle) {
    return CaseChecks::issues(bundle);
}

// Covers the type list, topics, evidence and signs. One topic can break several rules at once: the
// 34-character one is reported for a banned word, a brand and its length, in that order.
TEST(ContentValidatorCases, CaseTypesAndSigns) {
    expectRows(
        caseBundle(),
        std::vector<Row>{
            {"a kind missing",
             [](auto& b) { b.cases.types.pop_back(); },
             {"cases.json › types: no type fuss"}},
            {"an unknown kind and a repeat",
             [](auto& b) {
                 b.cases.types.push_back({"nap", "a nap", 0.5});
                 // Index 3 is prank, so this appends a second prank. It comes after nap in the
                 // list, and its issue comes second too.
                 b.cases.types.push_back(b.cases.types[3]);
             },
             {"cases.json › cases.nap: unknown case kind nap", "cases.json › cases.prank: id used twice"}},
            {"a topic too long with a banned word, brands included",
             [](auto& b) { b.cases.types[0].topic = "the dragon borrowed the slack rope"; },
             {"cases.json › cases.lateLoan.topic: banned.supernatural: dragon",
              "cases.json › cases.lateLoan.topic: banned.brand: slack",
              "cases.json › cases.lateLoan.topic: length 34 > 30"}},
            {"evidence above the range",
             [](auto& b) { b.cases.types[4].evidence = 0.96; },
             {"cases.json › cases.caper: evidence 0.96 outside 0.2 to 0.95"}},
            {"evidence below the range",
             [](auto& b) { b.cases.types[4].evidence = 0; },
             {"cases.json › cases.caper: evidence 0.0 outside 0.2 to 0.95"}},
            {"a sign too long; an emoji passes here",
             [](auto& b) {
                 // This text has 17 characters, one above the limit of 16.
                 b.cases.signText = "TIME OUT FOR YOU!";
                 b.cases.homeSignText = "HOME \U0001F3E0";
             },
             {"cases.json › signText: length 17 > 16"}},
            {"a banned sign",
             [](auto& b) { b.cases.serviceSignText = "JAIL"; },
             {"cases.json › serviceSignText: banned.punishment: jail"}},
        },
        check);
}

// Covers the officers' names, kinds and fuss topics. Judge kinds must also be police kinds, so a
// row that replaces the kinds has to replace the judge kinds with them or a second issue could
// appear.
TEST(ContentValidatorCases, PoliceRoster) {
    expectRows(
        caseBundle(),
        std::vector<Row>{
            {"no judge kinds",
             [](auto& b) { b.cases.police.judgeKinds.clear(); },
             {"cases.json › police.judgeKinds: needs at least one kind that looks wise"}},
            {"eleven names",
             [](auto& b) { b.cases.police.names.pop_back(); },
             {"cases.json › police.names: needs at least 12 names (a crew never repeats a name)"}},
            {"a repeated name",
             [](auto& b) { b.cases.police.names[1] = b.cases.police.names[0]; },
             {"cases.json › police.names: a name is used twice"}},
            {"a long name",
             [](auto& b) { b.cases.police.names[0] = "Thistledown13"; },
             {"cases.json › police.names.Thistledown13: length 13 > 12"}},
            {"a kind neither built in nor in species",
             [](auto& b) {
                 // A kind counts as known once the species catalog has it, so axolotl passes below
                 // and only gecko is reported.
                 b.species.kinds.emplace_back().id = "axolotl";
                 b.cases.police.kinds.push_back("axolotl");
                 b.cases.police.kinds.push_back("gecko");
             },
             {"cases.json › police.kinds: unknown kind gecko"}},
            {"seven kinds",
             [](auto& b) {
                 b.cases.police.kinds = {"owl", "cat", "dog", "fox", "frog", "duck", "goat"};
                 b.cases.police.judgeKinds = {"owl"};
             },
             {"cases.json › police.kinds: needs at least 8 different kinds (a crew of four never shares one "
              "with your "
              "pets)"}},
            {"eight kinds with a repeat",
             [](auto& b) {
                 // Eight entries but only seven different kinds, because owl stands twice; the
                 // minimum of eight applies to different kinds.
                 b.cases.police.kinds = {"owl", "cat", "dog", "fox", "frog", "duck", "goat", "owl"};
                 b.cases.police.judgeKinds = {"owl"};
             },
             {"cases.json › police.kinds: needs at least 8 different kinds (a crew of four never shares one "
              "with your "
              "pets)"}},
            {"a judge kind that is no police kind",
             [](auto& b) { b.cases.police.judgeKinds.push_back("lion"); },
             {"cases.json › police.judgeKinds: lion is not one of police.kinds"}},
            {"seven fuss topics",
             [](auto& b) { b.cases.police.fuss.pop_back(); },
             {"cases.json › police.fuss: needs at least 8 things to fuss about"}},
            {"a repeated fuss id with a long topic",
             [](auto& b) {
                 // Overwriting the second entry keeps the count at eight, so only the repeated id
                 // and the 33-character topic are reported.
                 b.cases.police.fuss[1] = {"hum", "humming all afternoon by the door"};
             },
             {"cases.json › police.fuss.hum: id used twice", "cases.json › police.fuss.hum: length 33 > 30"}},
        },
        check);
}

TEST(ContentValidatorCases, VehicleAndPropSizes) {
    expectRows(
        caseBundle(),
        std::vector<Row>{
            {"a vehicle's small size 0",
             [](auto& b) { b.cases.police.vehicles.car.small = 0; },
             {"cases.json › police.vehicles.car: sizes must grow from small to large (small is 0.0)",
              "cases.json › police.vehicles.car: small size 0.0 outside 0.8 to 3.4 pet heights (48.0)"}},
            {"a vehicle that stops growing",
             [](auto& b) {
                 // Equal sizes do not count as growth, so the second 100 is reported although it
                 // lies within the range.
                 b.cases.police.vehicles.truck = {90, 100, 100};
             },
             {"cases.json › police.vehicles.truck: sizes must grow from small to large (large is 100.0)"}},
            {"vehicle sizes up to the top of the range",
             [](auto& b) {
                 // The large size is exactly 3.4 times 80, which shows that the upper limit is
                 // inclusive.
                 b.cases.police.vehicles.chopper = {40, 217, 272};
             },
             {}},
            {"a prop too large, then compared with that size",
             [](auto& b) {
                 // 70 is above 62.4 and is reported, yet it still serves as the size to beat, so
                 // the medium 65 is reported as not growing.
                 b.cases.props.stool = {70, 65, 80};
             },
             {"cases.json › props.stool: small size 70.0 outside 0.2 to 1.3 pet heights (48.0)",
              "cases.json › props.stool: sizes must grow from small to large (medium is 65.0)"}},
            {"a prop too small at the large size",
             [](auto& b) {
                 // 15.5 breaks two rules at once: it is below the medium 27 and below the minimum
                 // of 16.
                 b.cases.props.bench = {20, 27, 15.5};
             },
             {"cases.json › props.bench: sizes must grow from small to large (large is 15.5)",
              "cases.json › props.bench: large size 15.5 outside 0.2 to 1.3 pet heights (80.0)"}},
        },
        check);
}

// Scenes and line keys the police system needs must exist by id.
TEST(ContentValidatorCases, ScenesAndLineKeys) {
    expectRows(
        caseBundle(),
        std::vector<Row>{
            {"a scene missing",
             [](auto& b) {
                 std::erase_if(b.surprises.surprises, [](const auto& s) { return s.id == "case.report"; });
             },
             {"surprises.json › case.report: the police system needs this scene"}},
            {"a line key missing",
             [](auto& b) { b.lines.pools.erase("court.thanks"); },
             {"lines › court.thanks: the police system needs lines for this key"}},
            {"every step in its order",
             [](auto& b) {
                 // The faults are planted in the reverse of the order in which they are reported:
                 // types, signs, scenes, then lines. The expected list therefore follows the order
                 // of the checks, not that of the edits.
                 b.lines.pools.erase("case.storm");
                 std::erase_if(b.surprises.surprises, [](const auto& s) { return s.id == "case.call.fuss"; });
                 b.cases.signText = "A VERY LONG TIME OUT";
                 b.cases.types.erase(b.cases.types.begin());
             },
             {"cases.json › types: no type lateLoan", "cases.json › signText: length 20 > 16",
              "surprises.json › case.call.fuss: the police system needs this scene",
              "lines › case.storm: the police system needs lines for this key"}},
        },
        check);
}

// Covers what scripted steps, choices and effects must hold. Choice conditions may be negated with
// a leading exclamation mark: !judge is known, while !mayor is reported with its mark kept.
TEST(ContentValidatorCases, ScriptedSurprises) {
    expectRows(
        caseBundle(),
        std::vector<Row>{
            {"steps that need a target",
             [](auto& b) {
                 auto& hearing = surprise(b, "case.hearing");
                 hearing.steps.push_back({.actor = "a", .action = Action::sergeantArrive});
                 hearing.steps.push_back({.actor = "a", .action = Action::shakePaws});
                 hearing.steps.push_back(
                     {.actor = "a", .action = Action::lend}); // the belonging checks' business
             },
             {"surprises.json › surprises.case.hearing: sergeantArrive needs a target",
              "surprises.json › surprises.case.hearing: shakePaws needs a target"}},
            {"unknown choice conditions, written as stored",
             [](auto& b) {
                 (*surprise(b, "case.hearing").choices)[0].when = {{"!judge", "!mayor", "rain", "officer"}};
             },
             {"surprises.json › surprises.case.hearing: choice hear has an unknown condition !mayor",
              "surprises.json › surprises.case.hearing: choice hear has an unknown condition rain"}},
            {"a court whose gavel is not the judge's",
             [](auto& b) { surprise(b, "case.call.court").steps.back().actor = "a"; },
             {"surprises.json › surprises.case.call.court: a court needs its judge (j) to open the court and "
              "bring the "
              "gavel down"}},
            {"a ruling line under the wrong condition list",
             [](auto& b) {
                 // Index 2 is the secondChance ruling. Its line key stays untouched, so the issue
                 // shows that the condition list decides whether a ruling has its line.
                 surprise(b, "case.sent.court").steps[2].when = {{"service", "grounded"}};
             },
             {"surprises.json › surprises.case.sent.court: a court needs the judge's line for secondChance "
              "(when: "
              "[secondChance])"}},
            {"a short verdict skips the hearing roles",
             [](auto& b) {
                 hearingEffects(b)[0].caseVerdict = {{"a", "b", "timeOut"}};
                 // Role c is gone as well, but a caseVerdict without its four entries is reported
                 // for its shape alone and the roles are not looked at.
                 surprise(b, "case.hearing").steps.pop_back();
             },
             {"surprises.json › surprises.case.hearing: caseVerdict needs [reporter, accused, officer, "
              "verdict]"}},
            {"a verdict that is no verdict id",
             [](auto& b) {
                 // Verdict ids are case-sensitive: timeOut is known, timeout is not.
                 hearingEffects(b)[0].caseVerdict = {{"a", "b", "c", "timeout"}};
             },
             {"surprises.json › surprises.case.hearing: caseVerdict needs [reporter, accused, officer, "
              "verdict]"}},
            {"a hearing without role c",
             [](auto& b) {
                 auto& hearing = surprise(b, "case.hearing");
                 hearing.steps.pop_back();
                 // The scene now has two verdicts, this one and the one in its choice, and each
                 // reports the missing role, hence the same text twice.
                 hearing.effects = std::vector<StoryEffect>{{.caseVerdict = {{"a", "b", "c", "settled"}}}};
             },
             {"surprises.json › surprises.case.hearing: a hearing needs the roles a, b and c in its steps",
              "surprises.json › surprises.case.hearing: a hearing needs the roles a, b and c in its steps"}},
            {"a verdict outside a case scene needs no roles",
             [](auto& b) {
                 // The id does not start with case., so the verdict below passes although only
                 // role a appears in the steps.
                 auto& talk = b.surprises.surprises.emplace_back(scene("park.talk"));
                 talk.effects = std::vector<StoryEffect>{{.caseVerdict = {{"a", "b", "c", "warning"}}}};
             },
             {}},
            {"answers and rulings take one choice each",
             [](auto& b) {
                 hearingEffects(b)[0].caseAnswer = {{"a", "b"}};
                 // An empty list is a value that is present, so it is reported, whereas an effect
                 // that leaves the field unset is not.
                 hearingEffects(b)[0].caseRuling = std::vector<std::string>{};
             },
             {"surprises.json › surprises.case.hearing: caseAnswer and caseRuling take one choice",
              "surprises.json › surprises.case.hearing: caseAnswer and caseRuling take one choice"}},
        },
        check);
}

} // namespace
} // namespace kobble::content
