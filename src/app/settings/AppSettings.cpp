/*
 * Turns stored text into settings, falling back to a whole default record when decoding fails, and
 * resolves an action's key combination from three sources in order of precedence.
 */
#include "app/settings/AppSettings.hpp"

#include "core/codec/Json.hpp"
#include "core/Log.hpp"

namespace kobble::app {

std::vector<std::string> AppSettings::defaultPinnedTiles() {
    return {"app-pets", "app-sports", "app-friends", "app-focus", "app-reminders"};
}

std::optional<KeyCombo> AppSettings::combo(HotkeyAction action) const {
    const std::string name(core::enumId(action));
    // Tested before the user's choice, so an action can be off while its own combination stays in
    // hotkeys.
    if (hotkeysOff.contains(name)) return std::nullopt;
    if (const auto chosen = hotkeys.find(name); chosen != hotkeys.end()) return chosen->second;
    return defaultCombo(action);
}

AppSettings AppSettings::readStored(std::string_view text) {
    auto read = core::decodeText<AppSettings>(text);
    if (read) return *std::move(read);
    core::log(core::LogLevel::warning, logCategory,
              "stored settings unreadable (" + read.error().describe() + "); starting from the defaults");
    // This record carries a newly drawn installID, not the one in the unreadable text.
    return AppSettings{};
}

} // namespace kobble::app

KOBBLE_CODEC_DEFINE(kobble::app::AppSettings);

namespace kobble::app {

bool AppSettings::operator==(const AppSettings&) const = default;

} // namespace kobble::app
