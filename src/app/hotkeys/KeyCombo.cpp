/*
 * Defines the combination's codec and writes the combination as text.
 */
#include "app/hotkeys/KeyCombo.hpp"

#include "core/codec/Json.hpp"

KOBBLE_CODEC_DEFINE(kobble::app::KeyCombo);

namespace kobble::app {

std::string KeyCombo::display() const {
    std::string text;
    // The order here is the order shown: modifiers 6144 and key "S" give "Ctrl+Alt+S".
    for (const auto& [bit, name] : {std::pair{control, "Ctrl+"}, std::pair{option, "Alt+"}, std::pair{shift, "Shift+"},
                                    std::pair{command, "Super+"}})
        if (modifiers & bit) text += name;
    return text + key;
}

} // namespace kobble::app
