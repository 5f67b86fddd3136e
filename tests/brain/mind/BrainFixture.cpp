/*
 * Builds the small world that the brain tests run in: a content bundle with a few traits and two
 * kinds, a clock moved by hand, and ids from a counter. add goes through the brain's own pet
 * creation, while pet and setAffinity reach straight into the household to set up or read a state.
 */
#include "BrainFixture.hpp"

#include <algorithm>

namespace kobble::brain::testing {

namespace {

content::TraitDefinition trait(std::string id) {
    return content::TraitDefinition{.id = id, .label = id};
}

// Puts n in the last two bytes, high byte first: 0xFFF ends in 0F FF. Values above 0xFFFF would
// repeat ids.
core::Uuid counted(int n) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[14] = static_cast<std::uint8_t>(n >> 8);
    bytes[15] = static_cast<std::uint8_t>(n);
    return core::Uuid(bytes);
}

} // namespace

const core::Date BrainFixture::start = core::Date::fromSeconds(1704715200); // 2024-01-08 12:00 UTC

std::shared_ptr<const content::ContentBundle> testContent() {
    auto bundle = std::make_shared<content::ContentBundle>();
    auto calm = trait("calm");
    calm.pettingCalms = true;
    auto greedy = trait("greedy");
    greedy.treatGain = 2;
    auto fiery = trait("fiery");
    fiery.lingers = 2;
    fiery.moodChange = 1.5;
    auto envious = trait("envious");
    envious.jealousy = 2;
    auto dramatic = trait("dramatic");
    dramatic.startTrust = 3;
    bundle->traits = content::TraitCatalog{1, {calm, greedy, fiery, envious, dramatic, trait("chill")}, {}};
    content::KindDefinition cat;
    cat.id = "cat";
    cat.traitPool = {"calm", "chill", "dramatic", "fiery"};
    cat.likes = {"boxes", "sun", "fish"};
    cat.dislikes = {"being picked up", "baths", "noise"};
    content::KindDefinition dog;
    dog.id = "dog";
    dog.traitPool = {"greedy"};
    bundle->species.kinds = {cat, dog};
    // start is a toward b and startBA the way back, so the dog begins at 0.
    bundle->species.relations = std::vector<content::KindRelation>{
        content::KindRelation{.a = "cat", .b = "dog", .start = 5, .startBA = 0.0, .volatility = 0.5}};
    return bundle;
}

// The clock is declared before the brain, so it exists when passed on. Each fixture counts ids
// from 1, well below the household's 0xFFF.
BrainFixture::BrainFixture()
    : clock(std::make_shared<ManualClock>(start, *core::Calendar::inTimeZone("UTC"))),
      brain(Household::make(counted(0xFFF), start), testContent(), clock, [n = 0]() mutable { return counted(++n); }) {}

core::Uuid BrainFixture::add(const std::string& name, std::vector<std::string> traits, Kind kind) {
    Pet made = brain.makePet(content::DefaultPetDefinition{.id = name, .name = name, .kind = std::string(core::enumId(kind)),
                                                           .coat = "tabby", .traits = std::move(traits), .line = ""});
    // Replaces any start trust from traits, such as dramatic's 3.
    made.trust = 5;
    brain.addPet(made, true);
    return made.id;
}

// The id must be in the household, as the index is dereferenced unchecked.
Pet& BrainFixture::pet(const core::Uuid& id) {
    return brain.household.zida[*brain.household.index(id)];
}

// Sets one direction only, without volatility, limits or events. A missing relationship is left
// missing.
void BrainFixture::setAffinity(const core::Uuid& from, const core::Uuid& to, double affinity) {
    for (Relationship& r : brain.household.relationships)
        if (r.from == from && r.to == to) r.affinity = affinity;
}

} // namespace kobble::brain::testing
