/*
 * Remembers the keys a rule fired on in a lookup set and an age queue that hold the same keys, and
 * carries them between runs as JSON.
 */
#include "helpers/rules/FiredSet.hpp"

#include "core/codec/Json.hpp"

#include <vector>

namespace kobble::helpers {
namespace {

// What a rule keeps for the next run: the keys it fired on, oldest first.
struct KeptKeys {
    std::vector<std::string> told;

    template <class Self = KeptKeys>
    static constexpr auto fields() {
        return core::fields(core::field("told", &Self::told));
    }
};

} // namespace
} // namespace kobble::helpers

KOBBLE_CODEC_LOCAL(kobble::helpers::KeptKeys);

namespace kobble::helpers {

bool FiredSet::once(const std::string& key) {
    if (!keys.insert(key).second) return false;
    order.push_back(key);
    // Set and queue shrink together: with 400 keys held, a new one pushes out the oldest.
    if (order.size() > capacity) {
        keys.erase(order.front());
        order.pop_front();
    }
    return true;
}

std::optional<std::string> FiredSet::kept() const {
    const auto text = core::encodeText(KeptKeys{.told = {order.begin(), order.end()}});
    return text ? std::optional(*text) : std::nullopt;
}

void FiredSet::recall(std::string_view kept) {
    const auto read = core::decodeText<KeptKeys>(kept);
    if (!read) return;
    // Going through `once` keeps the age order and the limit, and adds to keys already held.
    for (const auto& key : read->told) once(key);
}

} // namespace kobble::helpers
