#include "ui/planner/PlannerViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/plans/Planner.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QClipboard>
#include <QGuiApplication>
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

CalendarLinksCard::Port calendarLinksPortOf(app::AppModel& model, std::function<void()> planChanged) {
    const auto heard = [planChanged](CalendarLinksCard::Answer done) {
        return [planChanged, done = std::move(done)](std::optional<std::string> problem) {
            planChanged();
            done(std::move(problem));
        };
    };
    return {.links = [&model] { return model.settings().calendarLinks; },
            .online = [&model] { return model.isOnline(); },
            .linkHeld = [&model](const core::Uuid& id) { return model.services().planner->linkHeld(id); },
            .feedCount = [&model](const std::string& source) { return model.services().planner->plan().feedCount(source); },
            .connect = [&model, heard](std::string link, std::optional<std::string> name, CalendarLinksCard::Answer done) {
                model.services().planner->connectCalendar(std::move(link), std::move(name), heard(std::move(done)));
            },
            .sync = [&model, heard](const core::Uuid& id, CalendarLinksCard::Answer done) {
                model.services().planner->syncCalendar(id, heard(std::move(done)));
            },
            .disconnect = [&model, planChanged](const core::Uuid& id, bool keepRecord) {
                model.services().planner->disconnectCalendar(id, keepRecord);
                planChanged();
            },
            .pastedText = []() -> std::optional<std::string> {
                const QString text = QGuiApplication::clipboard()->text();
                return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
            },
            .now = [&model] { return model.clock()->now(); }};
}

PlannerViews::PlannerViews(WindowRouter& router, app::AppModel& model)
    : model_(plannerPortOf(model)), links_(calendarLinksPortOf(model, [this] { model_.refresh(); })) {
    registerWith(router, model_, links_);
    everyMinute_.setInterval(60'000);
    QObject::connect(&everyMinute_, &QTimer::timeout, [this, &router] {
        if (router.window("planner") == nullptr) return;
        model_.refresh();
        links_.refresh();
    });
    everyMinute_.start();
}

void PlannerViews::registerWith(WindowRouter& router, PlannerModel& model, CalendarLinksCard& links) {
    router.provide(QStringLiteral("planner"), &model);
    router.provide(QStringLiteral("calendarLinks"), &links);
    router.registerView("PlannerView", QUrl(QStringLiteral("qrc:/kobble/qml/planner/PlannerView.qml")));
}

} // namespace kobble::ui
