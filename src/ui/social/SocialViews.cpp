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

void ModelSocial::openFriends() { router_.openApp(PanelApp::friends); }

app::AgeGate::Status ModelAgeGate::status() const { return model_.ageStatus(); }

app::AgeGate::Status ModelAgeGate::answer(int birthMonth, int birthYear) {
    return model_.answerAge(birthMonth, birthYear, model_.clock()->now());
}

bool ModelAgeGate::joined() const {
    return model_.settings().friendsDisplayName.has_value() && friends_->identityPresent();
}

std::vector<int> ModelAgeGate::years() const {
    return app::AgeGate::years(model_.clock()->now(), model_.clock()->calendar());
}

void ModelAgeGate::leave(AgeGateModel::Left done) { friends_->leaveFriends(std::move(done)); }

namespace {

// Over the model's slots, which outlive every report the sheets have under way.
class ModelReports final : public ReportSurroundings {
public:
    ModelReports(const app::AppModel& model, const app::Services& services) : model_(model), services_(services) {}

    app::Friends& friends() override { return *services_.friends; }
    void reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) override {
        reportLookPerson(*services_.lookAround, person, reason, std::move(done));
    }
    void reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) override {
        reportNearbyPeer(*services_.lanMode, peer, reason, std::move(done));
    }
    std::string kindName(std::string_view kind) const override {
        const auto* found = model_.content().species.kind(kind);
        return found ? content::L(found->name) : std::string(kind);
    }

private:
    const app::AppModel& model_;
    const app::Services& services_;
};

} // namespace

std::shared_ptr<ReportSurroundings> modelReports(const app::AppModel& model, const app::Services& services) {
    return std::make_shared<ModelReports>(model, services);
}

FurOf furOf(const app::AppModel& model) {
    return [&model](std::string_view coat, core::Kind kind) {
        // The model outlives its views; the catalog is only lent.
        const app::PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &model.content()));
        return looks.fur(coat, kind);
    };
}

} // namespace social

SocialViews::SocialViews(WindowRouter& router, app::AppModel& model, const app::Services& services)
    : socialSurroundings_(services.friends, router), social_(socialSurroundings_),
      ageGateSurroundings_(model, services.friends), ageGate_(ageGateSurroundings_),
      reports_(social::modelReports(model, services)) {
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
