#include "ui/social/SocialViews.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui {

namespace social {

SocialModel::Port socialPortOf(app::AppModel& model, WindowRouter& router) {
    return {.friends = [&model]() -> const app::Friends& { return *model.services().friends; },
            .openFriends = [&router] { router.openApp(PanelApp::friends); }};
}

AgeGateModel::Port ageGatePortOf(app::AppModel& model) {
    return {.status = [&model] { return model.ageStatus(); },
            .answer = [&model](int birthMonth, int birthYear) { return model.answerAge(birthMonth, birthYear, model.clock()->now()); },
            .joined = [&model] {
                return model.settings().friendsDisplayName.has_value() && model.services().friends->identityPresent();
            },
            .years = [&model] { return app::AgeGate::years(model.clock()->now(), model.clock()->calendar()); },
            .leave = [&model](AgeGateModel::Left done) { model.services().friends->leaveFriends(std::move(done)); }};
}

ReportModel::Port reportPortOf(app::AppModel& model) {
    return {.friends = [&model]() -> app::Friends& { return *model.services().friends; },
            .reportLook = lookReportOf(model),
            .reportNearby = nearbyReportOf(model),
            .kindName = [&model](std::string_view kind) {
                const auto* found = model.content().species.kind(kind);
                return found ? content::L(found->name) : std::string(kind);
            }};
}

FurOf furOf(const app::AppModel& model) {
    return [&model](std::string_view coat, core::Kind kind) {
        // The model outlives its views; the catalog is only lent.
        const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()));
        return looks.fur(coat, kind);
    };
}

} // namespace social

SocialViews::SocialViews(WindowRouter& router, app::AppModel& model)
    : social_(social::socialPortOf(model, router)), ageGate_(social::ageGatePortOf(model)),
      reports_(social::reportPortOf(model)) {
    registerWith(router, {social_, ageGate_, reports_});
    watch_ = std::make_shared<const std::function<void()>>([this] {
        social_.refresh();
        ageGate_.refresh();
    });
    model.services().friends->watch(watch_);
    model.watchSettings(watch_);
}

void SocialViews::registerWith(WindowRouter& router, Models models) {
    router.provide(QStringLiteral("social"), &models.social);
    router.provide(QStringLiteral("ageGate"), &models.ageGate);
    router.provide(QStringLiteral("reports"), &models.reports);
}

} // namespace kobble::ui
