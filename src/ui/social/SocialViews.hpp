#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/social/AgeGateModel.hpp"
#include "ui/social/HouseholdPeek.hpp"
#include "ui/social/ReportModel.hpp"
#include "ui/social/SocialModel.hpp"

#include <memory>

namespace kobble::app {
class AppModel;
struct Services;
}

namespace kobble::ui {

class FriendsAppsSurroundings;
class WindowRouter;

// The view models of the social parts (qml/social) on the friends' apps' surroundings, given to
// the views as "social" (badges, the way to Friends), "ageGate" (the age question) and "reports"
// (the report sheets). Lives as long as the router and the model.
class SocialViews {
public:
    // `apps` is shared with the report sheets' runs, which hold it while a report is under way.
    SocialViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                std::shared_ptr<FriendsAppsSurroundings> apps);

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

} // namespace kobble::ui
