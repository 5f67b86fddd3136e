/*
 * Copies the centre's pending state into a plain snapshot and feeds such a snapshot back in after
 * a restart. recall adds to the lists already there instead of replacing them, so giving the same
 * snapshot twice would double the waiting alerts. toTell reads the three waiting lists without
 * changing them.
 */
#include "helpers/centre/HelperCenter.hpp"

namespace kobble::helpers {

CentreMemory HelperCenter::memory() const {
    CentreMemory kept{.queued = queue_, .shownThisHour = shownNonUrgent_, .heldBack = heldBack_};
    for (const auto& [key, at] : seen_) kept.admitted.push_back({.key = key, .at = at});
    for (const Snoozed& snoozed : snoozed_) kept.putOff.push_back({.fireAt = snoozed.fireAt, .alert = snoozed.alert});
    for (const auto& [id, rule] : rules_) {
        // A rule with nothing to keep gives no text and gets no entry, so recall does not touch
        // it.
        if (auto text = rule->kept()) kept.rules.emplace(id, std::move(*text));
    }
    return kept;
}

std::set<std::string> HelperCenter::toTell(std::string_view param) const {
    std::set<std::string> values;
    const auto take = [&](const HelperAlert& alert) {
        if (const auto found = alert.params.find(std::string(param)); found != alert.params.end())
            values.insert(found->second);
    };
    for (const HelperAlert& alert : queue_) take(alert);
    for (const HelperAlert& alert : heldBack_) take(alert);
    for (const Snoozed& snoozed : snoozed_) take(snoozed.alert);
    return values;
}

void HelperCenter::recall(const CentreMemory& memory) {
    for (const auto& admitted : memory.admitted) seen_.insert_or_assign(admitted.key, admitted.at);
    queue_.insert(queue_.end(), memory.queued.begin(), memory.queued.end());
    shownNonUrgent_.insert(shownNonUrgent_.end(), memory.shownThisHour.begin(), memory.shownThisHour.end());
    heldBack_.insert(heldBack_.end(), memory.heldBack.begin(), memory.heldBack.end());
    // Seen in the recent list as kept for later, as they were before the restart.
    for (const HelperAlert& alert : memory.heldBack) addRecent({.alert = alert, .at = alert.createdAt, .badge = true});
    for (const auto& putOff : memory.putOff) snoozed_.push_back({putOff.fireAt, putOff.alert});
    for (const auto& [id, text] : memory.rules) {
        // A rule gets its text back when it is already registered under the same id, so rules_
        // must be filled before recall; text for an unknown id is dropped.
        if (const auto rule = rules_.find(id); rule != rules_.end()) rule->second->recall(text);
    }
}

} // namespace kobble::helpers
