#include "app/deliveries/DeliveryMessages.hpp"
#include "app/deliveries/DeliveryTemplates.hpp"
#include "app/services/household/Deliveries.hpp"
#include "content/text/Localization.hpp"
#include "deliveries/script/DeliveryValidator.hpp"
#include "deliveries/text/DeliveryText.hpp"
#include "ui/deliveries/DeskState.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::ui {

namespace {
using DraftBeat = deliveries::DeliveryDraft::Beat;
}

DraftBeat* DeskState::beat(const core::Uuid& id) {
    const auto found = std::ranges::find(draft_.beats, id, &DraftBeat::id);
    return found == draft_.beats.end() ? nullptr : &*found;
}

void DeskState::setMood(const std::string& mood) {
    const auto& catalog = deliveryCatalog();
    const auto* old = catalog.mood(draft_.mood);
    draft_.mood = mood;
    const auto* now = catalog.mood(mood);
    if (!now || !old) return;
    // A default follows the mood; one picked by hand stays.
    if (draft_.enter == old->enter) draft_.enter = now->enter;
    if (draft_.exit == old->exit) draft_.exit = now->exit;
}

void DeskState::startFrom(const content::DeliveryCatalog::Template& from) {
    draft_ = deliveries::DeliveryDraft::fromTemplate(from);
}

void DeskState::startFromSaved(const core::Uuid& saved) {
    for (const auto& offered : deliveries().savedDeliveryTemplates()) {
        if (offered.id == saved) draft_ = offered.draft;
    }
}

void DeskState::startFromMood() {
    draft_ = deliveries::DeliveryDraft::fromMood(draft_.mood, deliveryCatalog());
}

void DeskState::setBlank(const std::string& slot, const std::string& typed) {
    draft_.slots[slot] = typed;
    draft_.fill();
}

void DeskState::setLine(const core::Uuid& id, const std::string& typed) {
    if (DraftBeat* b = beat(id)) {
        b->say = typed;
        b->source.reset();
    }
}

void DeskState::setMove(const core::Uuid& id, const std::string& move) {
    if (DraftBeat* b = beat(id)) b->move = move;
}

void DeskState::setProp(const core::Uuid& id, const std::optional<std::string>& prop) {
    DraftBeat* b = beat(id);
    if (!b) return;
    if (!prop) {
        b->prop.reset();
        b->sign.reset();
        return;
    }
    b->prop = prop;
    if (*prop == "sign" && !b->sign) b->sign = "!";
}

void DeskState::setSign(const core::Uuid& id, const std::string& word) {
    if (DraftBeat* b = beat(id)) b->sign = word;
}

bool DeskState::canAddStep() const {
    return static_cast<std::int64_t>(draft_.beats.size()) < deliveryCatalog().limits.maxBeats;
}

void DeskState::addStep() {
    const auto* mood = deliveryCatalog().mood(draft_.mood);
    draft_.beats.push_back(
        DraftBeat::fresh(mood && !mood->suggest.empty() ? mood->suggest.front() : "stand"));
}

void DeskState::moveStep(const core::Uuid& id, int offset) {
    const auto found = std::ranges::find(draft_.beats, id, &DraftBeat::id);
    if (found == draft_.beats.end()) return;
    const auto from = found - draft_.beats.begin();
    const auto to = from + offset;
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(draft_.beats.size())) return;
    std::swap(draft_.beats[static_cast<std::size_t>(from)], draft_.beats[static_cast<std::size_t>(to)]);
}

void DeskState::removeStep(const core::Uuid& id) {
    if (draft_.beats.size() < 2) return;
    std::erase_if(draft_.beats, [&](const DraftBeat& b) { return b.id == id; });
}

std::vector<DeskState::Notice> DeskState::notices() const {
    std::vector<Notice> shown;
    const auto blank = draft_.emptyBlanks(currentTemplate());
    if (!blank.empty()) {
        shown.push_back({content::L("Fill in: {label}", {{"label", blank.front().label}}), true});
    } else {
        using deliveries::DeliveryValidator;
        const auto problems =
            DeliveryValidator::problems(script(), deliveryCatalog(), DeliveryValidator::Mode::send);
        if (!problems.empty())
            shown.push_back({app::deliveryMessage(problems.front(), deliveryCatalog().limits), true});
    }
    if (message_) shown.push_back({*message_, false});
    return shown;
}

std::vector<const content::DeliveryCatalog::Move*> DeskState::suggestedMoves() const {
    const auto& catalog = deliveryCatalog();
    std::vector<const content::DeliveryCatalog::Move*> offered;
    const auto* mood = catalog.mood(draft_.mood);
    const std::vector<std::string> none;
    const auto& suggest = mood ? mood->suggest : none;
    for (const auto& id : suggest) {
        if (const auto* move = catalog.move(id); move && std::ranges::find(offered, move) == offered.end())
            offered.push_back(move);
    }
    for (const auto& move : catalog.moves) {
        if (std::ranges::find(suggest, move.id) == suggest.end()) offered.push_back(&move);
    }
    return offered;
}

std::int64_t DeskState::lineLength(const DraftBeat& b) const {
    const auto cleaned = deliveries::DeliveryText::clean(b.say);
    return cleaned ? content::DeliveryCatalog::length(*cleaned) : 0;
}

double DeskState::beatSeconds(const DraftBeat& b) const {
    const auto cleaned = deliveries::DeliveryText::clean(b.say);
    return deliveryCatalog().beatSeconds(
        b.move, cleaned ? std::optional<std::string_view>(*cleaned) : std::nullopt, b.hold);
}

double DeskState::enterSeconds() const {
    const auto* in = deliveryCatalog().entrance(draft_.enter);
    return in ? in->duration : 0;
}

double DeskState::exitSeconds() const {
    const auto* out = deliveryCatalog().exit(draft_.exit);
    return out ? out->duration : 0;
}

std::vector<DeskState::TimelineStep> DeskState::timelineSteps() const {
    std::vector<TimelineStep> steps{{enterSeconds(), true}};
    for (const DraftBeat& b : draft_.beats)
        steps.push_back({beatSeconds(b), false});
    steps.push_back({exitSeconds(), true});
    return steps;
}

std::string DeskState::timelineCounter() const {
    const auto& limits = deliveryCatalog().limits;
    return content::L(
        "{seconds} s of {maxSeconds} s · words {characters} of {maxWords}",
        {{"seconds", content::LN(static_cast<std::int64_t>(
                         std::round(draft_.seconds(deliveryCatalog()))))},
         {"maxSeconds", content::LN(static_cast<std::int64_t>(std::trunc(limits.maxSeconds)))},
         {"characters", content::LN(draft_.wordCount())},
         {"maxWords", content::LN(limits.maxWords)}});
}

std::vector<double> DeskState::segmentWidths(double width) const {
    const auto steps = timelineSteps();
    const double scale = std::max(draft_.seconds(deliveryCatalog()),
                                  deliveryCatalog().limits.maxSeconds);
    const double room = width - 2.0 * static_cast<double>(steps.size());
    std::vector<double> widths;
    for (const auto& step : steps) {
        const double w = room * step.seconds / scale;
        widths.push_back(std::isnan(w) || w <= 2 ? 2 : w);
    }
    return widths;
}

} // namespace kobble::ui
