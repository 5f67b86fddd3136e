#include "deliveries/draft/DeliveryDraft.hpp"

#include "core/codec/Json.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "deliveries/text/DeliveryText.hpp"
#include "deliveries/text/Trim.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryDraft::Beat);
KOBBLE_CODEC_DEFINE(kobble::deliveries::DeliveryDraft);

namespace kobble::deliveries {
namespace {

std::string placeholder(std::string_view slot) {
    return "{" + std::string(slot) + "}";
}

std::optional<std::string> cleanedLine(const DeliveryDraft::Beat& beat) {
    return DeliveryText::clean(beat.say);
}

} // namespace

DeliveryDraft::Beat DeliveryDraft::Beat::fresh(std::string move) {
    return Beat{.id = core::Uuid::random(), .move = std::move(move), .say = {}, .hold = 0};
}

DeliveryScript::Look DeliveryDraft::samplePet() {
    return {.name = "Pet", .kind = "cat", .coat = "cat.orange", .outfit = {}};
}

DeliveryDraft DeliveryDraft::fromTemplate(const content::DeliveryCatalog::Template& from) {
    DeliveryDraft draft{.templateID = from.id,
                        .mood = from.mood,
                        .level = from.level,
                        .enter = from.enter,
                        .beats = {},
                        .exit = from.exit,
                        .good = from.good,
                        .slots = {}};
    for (const auto& templateBeat : from.beats) {
        Beat beat = Beat::fresh(templateBeat.move);
        beat.prop = templateBeat.prop;
        beat.sign = templateBeat.sign;
        beat.source = templateBeat.say;
        beat.say = templateBeat.say.value_or("");
        draft.beats.push_back(std::move(beat));
    }
    for (const auto& slot : from.slots)
        draft.slots.insert_or_assign(slot.id, slot.example);
    draft.fill();
    return draft;
}

DeliveryDraft DeliveryDraft::fromMood(std::string_view mood, const content::DeliveryCatalog& catalog) {
    const content::DeliveryCatalog::Mood* found = catalog.mood(mood);
    if (found == nullptr && !catalog.moods.empty()) found = &catalog.moods.front();
    DeliveryDraft draft{.templateID = std::nullopt,
                        .mood = found ? found->id : std::string(mood),
                        .level = 2,
                        .enter = found ? found->enter : "walkIn",
                        .beats = {},
                        .exit = found ? found->exit : "walkOff",
                        .good = std::string(blankGoodFor),
                        .slots = {}};
    draft.beats.push_back(Beat::fresh(found ? found->move : "stand"));
    return draft;
}

void DeliveryDraft::fill() {
    for (Beat& beat : beats) {
        if (!beat.source) continue;
        const std::string& source = *beat.source;
        std::string filled;
        std::size_t at = 0;
        while (at < source.size()) {
            const std::size_t open = source.find('{', at);
            const std::size_t close = open == std::string::npos ? open : source.find('}', open + 1);
            if (close == std::string::npos) {
                filled.append(source, at);
                break;
            }
            filled.append(source, at, open - at);
            const auto slot = slots.find(source.substr(open + 1, close - open - 1));
            if (slot == slots.end()) {
                // Not a blank: keep the brace and look again right after it.
                filled.push_back('{');
                at = open + 1;
                continue;
            }
            filled += trimmed(slot->second);
            at = close + 1;
        }
        beat.say = std::move(filled);
    }
}

std::vector<content::DeliveryCatalog::Slot>
DeliveryDraft::emptyBlanks(const content::DeliveryCatalog::Template* from) const {
    if (from == nullptr) return {};
    std::string sources;
    for (const Beat& beat : beats)
        sources += beat.source.value_or("");
    std::vector<content::DeliveryCatalog::Slot> blank;
    for (const auto& slot : from->slots) {
        if (sources.find(placeholder(slot.id)) == std::string::npos) continue;
        const auto value = slots.find(slot.id);
        if (value == slots.end() || trimmed(value->second).empty()) blank.push_back(slot);
    }
    return blank;
}

DeliveryScript DeliveryDraft::script(const DeliveryScript::Look& pet) const {
    DeliveryScript out{
        .mood = mood, .level = level, .pet = pet, .enter = enter, .beats = {}, .exit = exit, .good = good};
    for (const Beat& beat : beats) {
        DeliveryScript::Beat played{.move = beat.move,
                                    .prop = beat.prop,
                                    .sign = std::nullopt,
                                    .say = cleanedLine(beat),
                                    .hold = beat.hold};
        if (beat.prop == "sign") played.sign = beat.sign.value_or("!");
        out.beats.push_back(std::move(played));
    }
    return out;
}

bool DeliveryDraft::isUsable(const content::DeliveryCatalog& catalog) const {
    if (static_cast<std::int64_t>(beats.size()) > catalog.limits.maxBeats) return false;
    return DeliveryValidator::problems(script(samplePet()), catalog, DeliveryValidator::Mode::send).empty();
}

double DeliveryDraft::seconds(const content::DeliveryCatalog& catalog) const {
    const auto* in = catalog.entrance(enter);
    const auto* out = catalog.exit(exit);
    double total = (in ? in->duration : 0) + (out ? out->duration : 0);
    for (const Beat& beat : beats) {
        const std::optional<std::string> line = cleanedLine(beat);
        total += catalog.beatSeconds(beat.move, line ? std::optional<std::string_view>(*line) : std::nullopt,
                                     beat.hold);
    }
    return total;
}

std::int64_t DeliveryDraft::wordCount() const {
    std::int64_t count = 0;
    for (const Beat& beat : beats) {
        if (const auto line = cleanedLine(beat)) count += content::DeliveryCatalog::length(*line);
    }
    return count;
}

} // namespace kobble::deliveries
