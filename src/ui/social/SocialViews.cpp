/*
 * Builds the three view models on one surroundings object, hands them to the router by name, and
 * refreshes two of them when friends or settings change. The report model isn't refreshed, as it
 * reads its data on each call.
 */
#include "ui/social/SocialViews.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/Services.hpp"
#include "app/services/household/Friends.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui {

SocialViews::SocialViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                         std::shared_ptr<FriendsAppsSurroundings> apps)
    : social_(*apps), ageGate_(model.doors().online, *apps), reports_(apps) {
    registerWith(router, {social_, ageGate_, reports_});
    // The callback captures this, so the object must stay at its address while the watch can fire.
    // One watch serves both sources.
    watch_ = std::make_shared<const std::function<void()>>([this] {
        social_.refresh();
        ageGate_.refresh();
    });
    services.friends->watch(watch_);
    model.watchSettings(watch_);
}

void SocialViews::registerWith(WindowRouter& router, Models models) {
    router.provide(QStringLiteral("social"), &models.social);
    router.provide(QStringLiteral("ageGate"), &models.ageGate);
    router.provide(QStringLiteral("reports"), &models.reports);
}

} // namespace kobble::ui
