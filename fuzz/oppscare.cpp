// A scare's report as the stage sends it back, applied to a household of five pets (ids ending in
// 01 to 05, the fifth in the box, some pairs quarrelling) on day 20: the household it leaves must
// save and read again.

#include "FuzzCheck.hpp"

#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/reports/OppScareReport.hpp"
#include "brain/time/BrainClock.hpp"
#include "brain/opps/Opps.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"

#include <cstdio>
#include <memory>

namespace {

using namespace kobble;

constexpr int petCount = 5;
constexpr core::Date start{1700000000};

core::Uuid fixedID(int n) {
    char text[37];
    std::snprintf(text, sizeof text, "A1B2C3D4-0000-4000-8000-1000000000%02d", n);
    return core::Uuid::parse(text).value();
}

const std::shared_ptr<const content::ContentBundle>& bundle() {
    static const auto loaded = std::make_shared<const content::ContentBundle>(
        content::ContentBundle::load(KOBBLE_SOURCE_DIR "/content", content::Translations::english(), nullptr).value());
    return loaded;
}

// The time stands still: every memory and petition of a run is written at the same moment.
class StillClock final : public brain::BrainClock {
public:
    core::Date now() const override { return start; }
    core::Calendar calendar() const override { return core::Calendar::inTimeZone("UTC").value(); }
};

// Built as records, so the harness reaches no more of the brain than a scare does.
brain::Brain household() {
    brain::Household made = brain::Household::make(fixedID(99), start);
    made.day = 20;
    for (int n = 1; n <= petCount; ++n) {
        brain::Pet pet;
        pet.id = fixedID(n);
        pet.name = "Pet " + std::to_string(n);
        pet.status = n < petCount ? brain::PetStatus{brain::petstatus::Out{}} : brain::PetStatus{brain::petstatus::InBox{}};
        made.zida.push_back(pet);
        for (int other = 1; other < n; ++other) {
            made.relationships.push_back({.from = pet.id, .to = fixedID(other), .affinity = -40.0 + 20 * other});
            made.relationships.push_back({.from = fixedID(other), .to = pet.id, .affinity = -80.0 + 30 * other});
        }
    }
    int next = 100;
    return brain::Brain(std::move(made), bundle(), std::make_shared<StillClock>(), [next]() mutable {
        return fixedID(next++ % 100);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto report = core::decodeText<brain::OppScareReport>(fuzz::textOf(data, size));
    if (!report) return 0;
    brain::Brain brain = household();
    (void)brain::opps::oppScare(brain, *report);
    const auto text = brain::encodeHousehold(brain.household);
    fuzz::require(text.has_value(), "a household after a scare encodes");
    const auto again = brain::decodeHousehold(*text);
    fuzz::require(again.has_value() && *again == brain.household, "a household after a scare reads back as itself");
    return 0;
}
