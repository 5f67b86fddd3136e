#include "ui/social/SocialViews.hpp"

#include "app/doors/Doors.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/router/WindowRouter.hpp"

namespace kobble::ui {

namespace social {

app::Friends& ModelSocial::friends() { return *services_.friends; }

void ModelSocial::openFriends() { router_.openApp(PanelApp::friends); }

app::AgeGate::Status ModelSocial::ageStatus() const { return model_.ageStatus(); }

app::AgeGate::Status ModelSocial::answerAge(int birthMonth, int birthYear) {
    return model_.answerAge(birthMonth, birthYear, model_.clock()->now());
}

std::vector<int> ModelSocial::years() const {
    return app::AgeGate::years(model_.clock()->now(), model_.clock()->calendar());
}

void ModelSocial::leave(AgeGateModel::Left done) { services_.friends->leaveFriends(std::move(done)); }

void ModelSocial::reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) {
    reportLookPerson(*services_.lookAround, person, reason, std::move(done));
}

void ModelSocial::reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) {
    reportNearbyPeer(*services_.lanMode, peer, reason, std::move(done));
}

std::string ModelSocial::kindName(std::string_view kind) const {
    const auto* found = model_.content().species.kind(kind);
    return found ? content::L(found->name) : std::string(kind);
}

} // namespace social

SocialViews::SocialViews(WindowRouter& router, app::AppModel& model, const app::Services& services)
    : surroundings_(std::make_shared<social::ModelSocial>(model, services, router)), social_(*surroundings_),
      ageGate_(model.doors().online, *surroundings_), reports_(surroundings_) {
    registerWith(router, {social_, ageGate_, reports_});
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
