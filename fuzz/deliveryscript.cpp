// A friend's special delivery as its script bytes arrive, decoded in both modes against the
// shipped catalog; the same bytes as a typed line and a pet name. An accepted script is the
// canonical form of itself and passes every rule, its plan adds up, and a cleaned text is clean.

#include "FuzzCheck.hpp"
#include "content/catalogs/helpers/DeliveryCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"
#include "deliveries/plan/DeliveryPlan.hpp"
#include "deliveries/script/DeliveryValidator.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using kobble::fuzz::require;
namespace deliveries = kobble::deliveries;

// Reads from the source tree whose path is compiled in, so the harness needs that folder at run
// time. A catalog that does not decode aborts the run, because no script could be judged without
// it.
template <class Catalog>
Catalog shipped(const char* name) {
    std::ifstream in(std::string(KOBBLE_SOURCE_DIR "/content/") + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto read = Catalog::decode(text.str());
    require(read.has_value(), "the shipped catalog reads");
    return *std::move(read);
}

// Loaded on first use and shared by all later inputs, so the file is read once per process.
const kobble::content::DeliveryCatalog& catalog() {
    static const auto deliveries = shipped<kobble::content::DeliveryCatalog>("deliveries.json");
    return deliveries;
}

const kobble::content::MotionCatalog& motions() {
    static const auto read = shipped<kobble::content::MotionCatalog>("motions.json");
    return read;
}

void checkText(std::string_view text) {
    const auto cleaned = deliveries::DeliveryText::clean(text);
    if (cleaned) {
        require(!cleaned->empty(), "a cleaned text is not empty");
        const auto again = deliveries::DeliveryText::clean(*cleaned);
        // Cleaning a cleaned text must return it unchanged; a refusal the second time fails too.
        // Results longer than maxTypedBytes are exempt from this.
        require(cleaned->size() > deliveries::DeliveryText::maxTypedBytes || again == cleaned,
                "cleaning settles");
        (void)deliveries::DeliveryText::problem(*cleaned, catalog());
    }
    (void)deliveries::DeliveryText::validateWire(text, catalog());
    if (const auto name = deliveries::DeliveryText::petName(text, catalog()))
        require(kobble::content::DeliveryCatalog::length(*name) <= deliveries::DeliveryText::maxPetName,
                "a name is short");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = kobble::fuzz::textOf(data, size);
    checkText(bytes);
    // One mode may refuse what the other accepts, so a refusal moves on to the next mode instead
    // of ending the run.
    for (const auto mode :
         {deliveries::DeliveryValidator::Mode::send, deliveries::DeliveryValidator::Mode::receive}) {
        const auto script = deliveries::DeliveryValidator::decode(bytes, catalog(), mode);
        if (!script) continue;
        // Compared with the whole input, so a script has one accepted spelling: an extra space
        // that canonicalBytes would not write must make decode refuse it.
        require(deliveries::DeliveryValidator::canonicalBytes(*script) == bytes,
                "an accepted script is canonical");
        require(deliveries::DeliveryValidator::problems(*script, catalog(), mode).empty(),
                "an accepted script breaks no rule");
        const auto plan = deliveries::DeliveryPlan::compile(*script, catalog(), motions());
        double clock = 0;
        for (const auto& step : plan.steps) {
            // Exact equality of doubles is intended: the clock must add the durations in the
            // plan's own order. Steps of 0.1, 0.2 and 0.3 s total 0.6000000000000001 this way, but
            // 0.6 when added from the last.
            require(step.start == clock && std::isfinite(step.duration) && step.duration >= 0,
                    "steps follow each other");
            require(step.loudness >= 0 && step.loudness <= 0.9, "loudness stays in range");
            clock += step.duration;
        }
        // A plan with no steps must therefore total exactly 0.
        require(plan.total == clock, "the total is the steps' sum");
    }
    return 0;
}
