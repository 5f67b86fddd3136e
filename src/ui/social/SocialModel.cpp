/*
 * Gives QML its badge data by asking the friends service for colour slots and letting a temporary
 * friend record, filled with only id and name, work out the badge from them.
 */
#include "ui/social/SocialModel.hpp"

#include "app/services/household/Friends.hpp"
#include "ui/kit/Utf8.hpp"

namespace kobble::ui::social {

QVariantMap SocialModel::badge(const QString& household, const QString& displayName) const {
    const friends::Friend home{.id = stdUtf8(household), .displayName = stdUtf8(displayName)};
    const friends::HouseholdBadge badge = home.badge(surroundings_.friends().badgeSlotsIncluding(home.id));
    return {{"initial", qUtf8(badge.initial)}, {"hex", qUtf8(badge.colorHex())}, {"inkHex", qUtf8(badge.inkHex())}};
}

void SocialModel::refresh() {
    // Raised before the signal, so handlers that read the revision see the new number.
    ++revision_;
    Q_EMIT changed();
}

} // namespace kobble::ui::social

#include "moc_SocialModel.cpp"
