// The report sheets' answers until a port is given LAN Mode's and look around's own reports.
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
