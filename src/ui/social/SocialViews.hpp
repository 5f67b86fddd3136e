#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/social/AgeGateModel.hpp"
#include "ui/social/AgeGateSurroundings.hpp"
#include "ui/social/HouseholdPeek.hpp"
#include "ui/social/ReportModel.hpp"
#include "ui/social/SocialModel.hpp"

#include <memory>

namespace kobble::app {
class AppModel;
class Friends;
struct Services;
}

namespace kobble::ui {

class WindowRouter;

namespace social {

// The shared social parts over the model's friends service (its slot, which follows the one the
// program sets) and the router's way to the Friends app.
class ModelSocial final : public SocialSurroundings {
public:
    ModelSocial(const app::Service<app::Friends>& friends, WindowRouter& router) : friends_(friends), router_(router) {}

    const app::Friends& friends() const override { return *friends_; }
    void openFriends() override;

private:
    const app::Service<app::Friends>& friends_;
    WindowRouter& router_;
};

// The age question over the application model and its friends service's slot.
class ModelAgeGate final : public AgeGateSurroundings {
public:
    ModelAgeGate(app::AppModel& model, const app::Service<app::Friends>& friends) : model_(model), friends_(friends) {}

    app::AgeGate::Status status() const override;
    app::AgeGate::Status answer(int birthMonth, int birthYear) override;
    bool joined() const override;
    std::vector<int> years() const override;
    void leave(AgeGateModel::Left done) override;

private:
    app::AppModel& model_;
    const app::Service<app::Friends>& friends_;
};

} // namespace social

// The view models of the social parts (qml/social) on the application model, given to the views
// as "social" (badges, the way to Friends), "ageGate" (the age question) and "reports" (the report
// sheets). Lives as long as the router and the model.
class SocialViews {
public:
    SocialViews(WindowRouter& router, app::AppModel& model, const app::Services& services);

    struct Models {
        social::SocialModel& social;
        social::AgeGateModel& ageGate;
        social::ReportModel& reports;
    };
    static void registerWith(WindowRouter& router, Models models);

private:
    social::ModelSocial socialSurroundings_;
    social::SocialModel social_;
    social::ModelAgeGate ageGateSurroundings_;
    social::AgeGateModel ageGate_;
    social::ReportModel reports_;
    // A change of the friends service's lists or of the settings draws the parts again.
    core::Watch watch_;
};

namespace social {
// The report sheets' surroundings over the model's friends, LAN Mode and look around.
std::shared_ptr<ReportSurroundings> modelReports(const app::AppModel& model, const app::Services& services);
// The coat colours of the application's species catalog.
FurOf furOf(const app::AppModel& model);
} // namespace social

} // namespace kobble::ui
