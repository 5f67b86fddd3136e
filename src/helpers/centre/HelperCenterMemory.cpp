#include "helpers/centre/HelperCenter.hpp"

namespace kobble::helpers {

CentreMemory HelperCenter::memory() const {
    CentreMemory kept{.queued = queue_};
    for (const auto& [key, at] : seen_) kept.admitted.push_back({.key = key, .at = at});
    for (const Snoozed& snoozed : snoozed_) kept.putOff.push_back({.fireAt = snoozed.fireAt, .alert = snoozed.alert});
    for (const auto& [id, rule] : rules_) {
        if (auto text = rule->kept()) kept.rules.emplace(id, std::move(*text));
    }
    return kept;
}

void HelperCenter::recall(const CentreMemory& memory) {
    for (const auto& admitted : memory.admitted) seen_.insert_or_assign(admitted.key, admitted.at);
    queue_.insert(queue_.end(), memory.queued.begin(), memory.queued.end());
    for (const auto& putOff : memory.putOff) snoozed_.push_back({putOff.fireAt, putOff.alert});
    for (const auto& [id, text] : memory.rules) {
        if (const auto rule = rules_.find(id); rule != rules_.end()) rule->second->recall(text);
    }
}

} // namespace kobble::helpers
