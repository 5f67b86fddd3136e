// LAN Mode and look around are not built yet: their reports answer that they are off. The work
// that builds them hands its own reports to the report sheets' port instead.
#include "ui/social/NearbyReports.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui::social {

void lookAroundIsOff(const QVariantMap& /*person*/, const std::string& /*reason*/, OutcomeFeedback::Done done) {
    done(ActionOutcome::failure(content::L("Not reported"), content::L("Look around is off.")));
}

void lanModeIsOff(const QVariantMap& /*peer*/, const std::string& /*reason*/, OutcomeFeedback::Done done) {
    done(ActionOutcome::failure(content::L("Not reported"), content::L("LAN Mode is off.")));
}

} // namespace kobble::ui::social
