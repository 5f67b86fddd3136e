/*
 * Builds the icon's label from its marks, adding each part after the name only when there is
 * something to tell.
 */
#include "platform/tray/TrayMarks.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::platform {

std::string trayLabel(const TrayMarks& marks) {
    std::string label =
        marks.pendingPermissions <= 0
            ? std::string("Kobble") // a name, shown as written
            : content::L("Kobble, {count, plural, one {# permission left to finish setup} other {# permissions left "
                         "to finish setup}}",
                         {{"count", std::to_string(marks.pendingPermissions)}});
    if (marks.chaosLevel > 0) {
        // The text counts out of 5, so a level of 7 reads "5 of 5 paws".
        const int level = std::min(marks.chaosLevel, 5);
        label += ". " + content::L("Chaos: {label}, {level} of 5 paws",
                                   {{"label", brain::Brain::chaosLabel(level)}, {"level", std::to_string(level)}});
    }
    return label;
}

} // namespace kobble::platform
