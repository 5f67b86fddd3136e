/*
 * Collects each pair of language and key once until the list is taken, with one mutex held by both
 * calls.
 */
#include "content/text/debug/MissingTexts.hpp"

#include <mutex>
#include <set>
#include <utility>

namespace kobble::content {
namespace {

struct State {
    std::mutex mutex;
    // Finds repeats quickly; the vector beside it keeps the order of asking, which a sorted set
    // loses.
    std::set<std::pair<std::string, std::string>, std::less<>> seen;
    std::vector<MissingTexts::Missing> noted;
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

void MissingTexts::note(std::string_view language, std::string_view key) {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    if (s.seen.emplace(std::string(language), std::string(key)).second)
        s.noted.push_back({std::string(language), std::string(key)});
}

std::vector<MissingTexts::Missing> MissingTexts::take() {
    auto& s = state();
    const std::lock_guard lock(s.mutex);
    // Emptied together with the list, so a key asked again later is noted again.
    s.seen.clear();
    return std::exchange(s.noted, {});
}

} // namespace kobble::content
