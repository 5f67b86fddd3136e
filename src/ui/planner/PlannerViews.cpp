#include "ui/planner/PlannerViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/helpers/Planner.hpp"
#include "app/services/shell/AppShell.hpp"
#include "brain/time/BrainClock.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

PlannerModel::Port plannerPortOf(app::AppModel& model) {
    return {.plan = [&model] { return model.services().planner->plan(); },
            .storePlan = [&model](helpers::SchoolPlan plan) { model.services().planner->setPlan(std::move(plan)); },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [] { return core::Calendar::current(); },
            .calendarTag = [&model](const std::optional<std::string>& source) {
                return model.services().planner->calendarTag(source);
            },
            // The shell opens web addresses only.
            .openLink = [&model](const std::string& link) { model.services().shell->openURL(link); }};
}

PlannerViews::PlannerViews(WindowRouter& router, app::AppModel& model) : model_(plannerPortOf(model)) {
    registerWith(router, model_);
}

void PlannerViews::registerWith(WindowRouter& router, PlannerModel& model) {
    router.provide(QStringLiteral("planner"), &model);
    router.registerView("PlannerView", QUrl(QStringLiteral("qrc:/kobble/qml/planner/PlannerView.qml")));
}

} // namespace kobble::ui
