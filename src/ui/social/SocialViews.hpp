#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/social/AgeGateModel.hpp"
#include "ui/social/HouseholdPeek.hpp"
#include "ui/social/ReportModel.hpp"
#include "ui/social/SocialModel.hpp"

namespace kobble::app {
class AppModel;
}

namespace kobble::ui {

class WindowRouter;

// The view models of the social parts (qml/social) on the application model, given to the views
// as "social" (badges, the way to Friends), "ageGate" (the age question) and "reports" (the report
// sheets). Lives as long as the router and the model.
class SocialViews {
public:
    SocialViews(WindowRouter& router, app::AppModel& model);

    struct Models {
        social::SocialModel& social;
        social::AgeGateModel& ageGate;
        social::ReportModel& reports;
    };
    static void registerWith(WindowRouter& router, Models models);

private:
    social::SocialModel social_;
    social::AgeGateModel ageGate_;
    social::ReportModel reports_;
    // A change of the friends service's lists or of the settings draws the parts again.
    core::Watch watch_;
};

namespace social {
SocialModel::Port socialPortOf(app::AppModel& model, WindowRouter& router);
AgeGateModel::Port ageGatePortOf(app::AppModel& model);
ReportModel::Port reportPortOf(app::AppModel& model);
// The coat colours of the application's species catalog.
FurOf furOf(const app::AppModel& model);
} // namespace social

} // namespace kobble::ui
