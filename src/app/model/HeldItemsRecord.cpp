/*
 * Looks at the stored text without changing it: anything but a JSON array is copied whole to a
 * second key, and a failed read or copy is only logged.
 */
#include "app/model/HeldItemsRecord.hpp"

#include "core/Log.hpp"

#include <nlohmann/json.hpp>

namespace kobble::app {

namespace {
constexpr std::string_view heldCategory = "held";
} // namespace

void HeldItemsRecord::keepAsideIfUnreadable(persistence::AppDatabase& db) {
    auto text = db.values().get(key);
    if (!text) {
        core::log(core::LogLevel::error, heldCategory, "The held items could not be read: " + text.error().describe());
        return;
    }
    if (!*text) return;
    // With exceptions turned off, broken text comes back as a discarded value; valid JSON of
    // another shape, such as {}, is copied aside too.
    const auto parsed = nlohmann::json::parse(**text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_array()) return;
    if (auto kept = db.values().set(**text, asideKey); !kept) {
        core::log(core::LogLevel::error, heldCategory, "The unreadable held items could not be kept aside: " + kept.error().describe());
    } else {
        core::log(core::LogLevel::warning, heldCategory, "The held items could not be read; kept aside under heldItems.unreadable");
    }
}

} // namespace kobble::app
