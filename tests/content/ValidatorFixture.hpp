/*
 * Assembles a whole ContentBundle whose parts refer to one another by id or name, for tests that
 * need a valid starting point. consistentBundle fills it part by part, using cosmetic and trait
 * for short entries and the delivery fixture for motions and deliveries. Several parts are
 * generated from the lists of ContentValidator and CaseCatalog, so they follow those lists when
 * they change. The bundle is returned by value, which lets a test alter one without touching
 * another.
 */
#pragma once

#include "content/ContentBundle.hpp"
#include "content/ContentValidator.hpp"
#include "content/DeliveryFixture.hpp"

#include <string>
#include <vector>

namespace kobble::content::testing {

// A small bundle that passes every check of the content validator; tests spoil one thing at a
// time and look for exactly the issues that brings.
inline CosmeticDefinition cosmetic(std::string id, std::string name, CosmeticDefinition::Slot slot,
                                   std::optional<std::string> job = std::nullopt) {
    // Tier, shape and color are the same for all pieces; only the arguments vary. A piece without
    // a job keeps an empty optional.
    CosmeticDefinition piece;
    piece.id = std::move(id);
    piece.name = std::move(name);
    piece.slot = slot;
    piece.tier = "free";
    piece.shape = "cap";
    piece.color = "#AA0000";
    piece.job = std::move(job);
    return piece;
}

inline TraitDefinition trait(std::string id) {
    TraitDefinition t;
    t.id = std::move(id);
    t.label = "Trait";
    return t;
}

inline ContentBundle consistentBundle() {
    ContentBundle b;

    b.traits.traits = {trait("shy"), trait("bold")};
    // Neither "*" nor "sameKind" is a trait defined above, so the pairs also cover these two
    // special words beside real trait ids.
    b.traits.pairAffinity = {{"shy", "*", 2}, {"sameKind", "bold", 1}};

    // The prefix keeps coat ids apart between kinds: the cat gets c1 to c3 and the dog d1 to d3,
    // with equal names and colors.
    const auto coats = [](const std::string& prefix) {
        return std::vector<CoatDefinition>{{prefix + "1", "Ginger", "#AA5500"},
                                           {prefix + "2", "Snow", "#ffffff"},
                                           {prefix + "3", "Ink", "#101010"}};
    };
    b.species.kinds = {
        KindDefinition{.id = "cat",
                       .name = "Cat",
                       .coats = coats("c"),
                       .traitPool = {"shy"},
                       .walkSpeed = 1,
                       .likes = {"sunny windows"},
                       .dislikes = {"baths"}},
        KindDefinition{.id = "dog",
                       .name = "Dog",
                       .coats = coats("d"),
                       .traitPool = {"bold"},
                       .walkSpeed = 1,
                       .likes = {},
                       .dislikes = {}},
    };
    // The second value is the kind and has to be one defined above.
    b.species.rare = {{"r1", "cat", "Ghost", "#EEEEEE", "appears at night"}};
    // The counts follow from the data: two kinds with three coats each make 6 regular, and one
    // stray and one rare bring the total to 8. Adding a coat, a stray or a rare pet means changing
    // these numbers too.
    b.species.collection = {.regular = 6, .strays = 1, .rare = 1, .total = 8};
    b.species.relations = std::vector<KindRelation>{{.a = "cat", .b = "dog", .start = -20, .volatility = 1}};

    // Kind, coat and trait all have to fit together: c1 is a coat of the cat, and "shy" is in the
    // cat's trait pool.
    b.zida.zida = {{"mochi", "Mochi", "cat", "c1", {"shy"}, "hi there"}};
    // The stray's trait comes from the dog's pool. Its fur is a color of its own and not the id of
    // a coat.
    b.strays.strays = {StrayDefinition{.id = "biscuit",
                                       .name = "Biscuit",
                                       .kind = "dog",
                                       .fur = "#C08040",
                                       .traits = {"bold"},
                                       .line = "can i stay?",
                                       .pronoun = "she",
                                       .likes = {},
                                       .dislikes = {}}};

    b.helpers.groups = {{"home", "Home", "Around the house", 1}};
    // The helper leans on entries made above: the group "home" and the pet "mochi", whose kind
    // must equal petSpecies. Its option lists "c" and "f", puts each in exactly one section, and
    // has a default that is one of them.
    b.helpers.helpers = {HelperDefinition{
        .id = "weather",
        .group = "home",
        .name = "Weather",
        .what = "Tells of rain",
        .pet = "mochi",
        .petSpecies = "cat",
        .sources = {"weather"},
        .trigger = "rain",
        .urgency = "low",
        .defaultDelivery = "peek",
        .options = {HelperOptionDefinition{
            .id = "units",
            .label = "Units",
            .options = std::vector<std::string>{"c", "f"},
            .sections = std::vector<HelperOptionSection>{{"Metric", {"c"}}, {"Imperial", {"f"}}},
            .defaultValue = JSONValue("c")}},
        .card = {"Rain soon", "bring a coat", {{"open", "Open"}}},
        .line = "rain is coming",
    }};

    // The names matter as much as the ids, because the event calendar and the everyday list below
    // refer to these pieces by name.
    b.cosmetics.cosmetics = {
        cosmetic("hat", "Red hat", CosmeticDefinition::Slot::head),
        cosmetic("scarf", "Blue scarf", CosmeticDefinition::Slot::neck),
        cosmetic("apron", "Chef apron", CosmeticDefinition::Slot::body, "chef"),
        cosmetic("toque", "Chef hat", CosmeticDefinition::Slot::head, "chef"),
    };
    // Calendar entries are names of cosmetics, a rare pet written as "rare:" and its id, or free
    // text such as "Mystery guest". "blue scarf" is written in lower case although the piece is
    // "Blue scarf". The last entry repeats the title of the finale.
    b.events.events = {EventDefinition{
        .id = "fair",
        .name = "Fair week",
        .finale = {"sunday", "Big show", "pick a star"},
        .calendar = {"Red hat", "blue scarf", "rare:r1", "Mystery guest", "Red hat", "Blue scarf", "Chef hat",
                     "Big show"},
        .rehearsals = {"juggling"},
    }};
    // Seven entries, alternating between the two pieces that need no job.
    b.events.everyday = {"Red hat", "Blue scarf", "Red hat", "Blue scarf",
                         "Red hat", "Blue scarf", "Red hat"};
    b.facts.topics = {{"space", "Space", {"the moon drifts a little further away every year"}}};

    b.beats.places = {"the park"};
    b.beats.topics = std::vector<std::string>{"snacks"};
    // Gives sixty templates, walk0 to walk59, that differ in id alone. Role "a" needs the trait
    // "shy", which is defined above, while "b" takes any pet. The text, the role order and the
    // memory name just these two roles.
    for (int i = 0; i < 60; ++i) {
        b.beats.beats.push_back(BeatTemplate{
            .id = "walk" + std::to_string(i),
            .tag = "walk",
            .weight = 1,
            .roles = {{"a", RoleRequirement{.trait = "shy"}}, {"b", RoleRequirement{}}},
            .roleOrder = {"a", "b"},
            .text = "{a} and {b} went to {place}",
            .effects = std::vector<StoryEffect>{StoryEffect{
                .memory =
                    MemoryEffect{
                        .kind = "groupHang", .owners = {"a"}, .actors = {"b"}, .templateText = "a walk"}}},
        });
    }

    using Action = SurpriseStep::Action;
    // Both arguments are taken by value and moved into the result, so a caller can pass a
    // temporary or a copy of a shared list like the one below.
    const auto scene = [](std::string id, std::vector<SurpriseStep> steps) {
        return SurpriseDefinition{
            .id = std::move(id), .name = "Scene", .tag = "scene", .steps = std::move(steps)};
    };
    const std::vector<SurpriseStep> plain = {{.actor = "a", .action = Action::speak, .mood = "happy"}};
    // A court scene has five steps: opening the court, the gavel, and one spoken line for each of
    // the three rulings. Each spoken step carries its own ruling as condition, so "service" goes
    // with "court.rule.service".
    const auto court = [&](std::string id) {
        std::vector<SurpriseStep> steps = {{.actor = "j", .action = Action::courtOpen, .target = "a"},
                                           {.actor = "j", .action = Action::gavel}};
        // The loop variable is a std::string and not a plain literal, because the line is joined
        // with + below, which two char pointers do not allow.
        for (const std::string ruling : {"secondChance", "service", "grounded"}) {
            steps.push_back({.actor = "j",
                             .action = Action::speak,
                             .line = "court.rule." + ruling,
                             .when = std::vector<std::string>{ruling}});
        }
        return scene(std::move(id), steps);
    };
    b.surprises.surprises = {
        scene("news.street", {{.actor = "a", .action = Action::mic}}),
        scene("news.ambush", {{.actor = "b", .action = Action::mic}}),
        scene("picnic", {{.actor = "a", .action = Action::speak, .mood = "love", .line = "greeting"}}),
    };
    // At this point the last scene is "picnic". The choices must be set before the loops below
    // append more scenes, or they would land on a different one. Both the step and the choice use
    // the "greeting" pool, which is filled further down.
    b.surprises.surprises.back().choices =
        std::vector<SurpriseChoice>{{.id = "join", .label = "join them", .effects = {}, .line = "greeting"}};
    // One scene for each id in the validator's own list, so a new id there needs no change here.
    for (const auto id : ContentValidator::borrowScenes) {
        b.surprises.surprises.push_back(
            scene(std::string(id), {{.actor = "a", .action = Action::lend, .target = "b"}}));
    }
    // Ids that end in ".court" get the five steps of a court; the others make do with a single
    // spoken step.
    for (const auto& id : CaseCatalog::scenes()) {
        b.surprises.surprises.push_back(id.ends_with(".court") ? court(id) : scene(id, plain));
    }
    b.surprises.crewNames = std::vector<std::string>{"the night owls"};
    b.surprises.gifts = std::vector<std::string>{"a shiny pebble"};
    b.surprises.chatTopics = std::vector<std::string>{"the weather"};
    using Kind = InterviewTopic::Kind;
    std::vector<InterviewTopic> topics;
    // The id is taken from the running size of the list, so it stays unique across kinds: the
    // rivals get t0 to t2, the crushes t3 to t5, and so on.
    const auto addTopics = [&](Kind kind, int count, const std::string& ask) {
        for (int i = 0; i < count; ++i) {
            topics.push_back({"t" + std::to_string(topics.size()), kind, ask, "{a} shrugs", "back to you"});
        }
    };
    // Five kinds with three topics and one with six make 21, t0 to t20. Only the rival and crush
    // questions mention {other}.
    addTopics(Kind::rival, 3, "what about {other}?");
    addTopics(Kind::crush, 3, "do you like {other}?");
    addTopics(Kind::snack, 3, "best snack?");
    addTopics(Kind::sleepy, 3, "tired?");
    addTopics(Kind::fame, 3, "famous yet?");
    addTopics(Kind::poll, 6, "cats or dogs?");
    b.surprises.interviewTopics = topics;

    // The first line has no conditions. The second is tied to a trait, a mood and a kind, and the
    // trait and kind must be ones defined above.
    b.lines.pools["greeting"] = {LineEntry{.text = "hello there"},
                                 LineEntry{.text = "morning {name}",
                                           .traits = std::vector<std::string>{"shy"},
                                           .moods = std::vector<std::string>{"happy"},
                                           .kinds = std::vector<std::string>{"cat"}}};
    // Assigning an empty pool still creates the key, so the lines are present by name without any
    // text.
    for (const auto key : ContentValidator::borrowLines)
        b.lines.pools[std::string(key)] = {};
    for (const auto key : ContentValidator::caseLines)
        b.lines.pools[std::string(key)] = {};

    // The style names the helper "weather" from above. Its reaction is the first of the catalog's
    // own list, so it stays valid if that list is reworded.
    b.alerts.styles = {AlertStyleCatalog::Style{.id = "sky",
                                                .helpers = {"weather"},
                                                .accent = "#112233",
                                                .tint = "#445566",
                                                .ink = "#778899",
                                                .reaction = std::string(AlertStyleCatalog::reactions[0])}};
    // These two belong together: the moves of the deliveries name motions by id, so replacing one
    // without the other breaks the references.
    b.motions = deliveryMotions();
    b.deliveries = soundDeliveries();

    // Ten shows with the same content, told apart by the ids show0 to show9.
    for (int i = 0; i < 10; ++i) {
        b.shows.shows.push_back(ShowDefinition{.id = "show" + std::to_string(i),
                                               .name = "Quiz night",
                                               .blurb = "questions and answers",
                                               .category = "game",
                                               .piece = "quiz",
                                               .text = {{"intro", JSONValue("welcome to the show")}}});
    }
    // Ten belongings that differ in id alone, with three sizes in rising order.
    for (int i = 0; i < 10; ++i) {
        b.belongings.items.push_back(BelongingDefinition{.id = "bike" + std::to_string(i),
                                                         .name = "Bike",
                                                         .topic = "the bike",
                                                         .prop = "bike",
                                                         .color = "#AA0000",
                                                         .color2 = "#00aa00",
                                                         .risk = 1,
                                                         .sizes = {20, 30, 40}});
    }
    // Clearing first leaves exactly the eight entries added below, whatever the list held in a new
    // bundle.
    b.cases.police.fuss.clear();
    for (int i = 0; i < 8; ++i)
        b.cases.police.fuss.push_back({"fuss" + std::to_string(i), "humming too loudly"});
    // One entry for each type id of the catalog, in its order, so none is left out or doubled by
    // hand.
    for (const auto id : CaseCatalog::typeIDs)
        b.cases.types.push_back({std::string(id), "a small matter", 0.5});
    return b;
}

} // namespace kobble::content::testing
