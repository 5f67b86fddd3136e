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
class Friends;
struct Services;
}

namespace kobble::ui {

class WindowRouter;

namespace social {

// The shared social parts, the age question and the report sheets over the application model,
// its friends service, LAN Mode and look around (their slots, which follow the ones the program
// sets and outlive every report the sheets have under way) and the router's way to the Friends app.
class ModelSocial final : public SocialSurroundings {
public:
    ModelSocial(app::AppModel& model, const app::Services& services, WindowRouter& router)
        : model_(model), services_(services), router_(router) {}

    app::Friends& friends() override;
    void openFriends() override;
    app::AgeGate::Status ageStatus() const override;
    app::AgeGate::Status answerAge(int birthMonth, int birthYear) override;
    std::vector<int> years() const override;
    void leave(AgeGateModel::Left done) override;
    void reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) override;
    void reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) override;
    std::string kindName(std::string_view kind) const override;

private:
    app::AppModel& model_;
    const app::Services& services_;
    WindowRouter& router_;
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
    // Shared with the report sheets' runs.
    std::shared_ptr<social::ModelSocial> surroundings_;
    social::SocialModel social_;
    social::AgeGateModel ageGate_;
    social::ReportModel reports_;
    // A change of the friends service's lists or of the settings draws the parts again.
    core::Watch watch_;
};

} // namespace kobble::ui
