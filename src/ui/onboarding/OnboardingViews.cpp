#include "ui/onboarding/OnboardingViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/onboarding/OnboardingDesk.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "signals/SignalSnapshot.hpp"
#include "ui/onboarding/StarterPortraits.hpp"
#include "ui/onboarding/TrickPictures.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/settings/RecoveryViews.hpp"

#include <QStandardPaths>

namespace kobble::ui {

namespace {

constexpr std::string_view noChooserText =
    "No folder chooser opens on this desktop, so screenshots aren't caught yet.";

} // namespace

class OnboardingViews::ModelDesk final : public app::OnboardingDesk {
public:
    ModelDesk(app::AppModel& model, app::ScoreTeams& teams, std::function<void(core::Kind)> playSample)
        : model_(model), teams_(teams), playSample_(std::move(playSample)) {}

    // Why the screenshots folder could not be asked for; empty while nothing went wrong.
    std::string folderNotice() const { return *notice_; }

    int screens() const override { return static_cast<int>(model_.connectedDisplays().size()); }
    // Only the rough location is guarded on this desktop, and its portal asks once the source
    // runs: a need not answered yet stays off and waits in the permissions window, as skipped.
    void askPermission(app::PermissionNeed need, std::function<void(bool)> answer) override {
        const auto status = model_.permissionStatus(need);
        if (status == signals::PermissionStatus::notDetermined) {
            app::AppSettings waiting = model_.settings();
            waiting.permissionsSkipped.insert(std::string(core::enumId(need)));
            model_.setSettings(std::move(waiting));
        }
        answer(status == signals::PermissionStatus::granted);
    }
    void complete(const app::OnboardingAnswers& answers) override { model_.completeOnboarding(answers); }
    void updateSources() override { model_.updateSources(); }
    void close() override { model_.doors().windows.close("onboarding"); }
    bool soundsAllowedNow() const override { return model_.services().stage->soundsAllowedNow(); }
    void playSample(core::Kind kind) override { playSample_(kind); }
    // Online with no service to ask, the step says so instead of a load that fails each time.
    app::LeagueTeams leagueTeams(const std::string& league) const override {
        if (model_.isOnline() && !model_.services().scores->listsTeams())
            return app::LeagueTeams{.problem = content::L(app::ScoreTeams::unservedText)};
        return teams_.of(league);
    }
    // The window redraws when a load ends (see the views' constructor).
    void loadTeams(const std::string& league) override {
        if (!model_.isOnline() || model_.services().scores->listsTeams()) teams_.load(league, false);
    }
    void pickFolder(std::function<void(std::optional<std::string>)> chosen) override {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        model_.pickScreenshotsFolder(desktop.isEmpty() ? std::nullopt : std::optional(desktop.toStdString()),
                                     [notice = notice_, chosen = std::move(chosen)](app::FileChosen answer) {
                                         *notice = answer ? std::string() : content::L(noChooserText);
                                         chosen(answer ? *answer : std::nullopt);
                                     });
    }

private:
    app::AppModel& model_;
    app::ScoreTeams& teams_;
    std::function<void(core::Kind)> playSample_;
    std::shared_ptr<std::string> notice_ = std::make_shared<std::string>();
};

OnboardingModel::Port OnboardingViews::windowPort(app::AppModel& model, const ModelDesk& desk, Desktop desktop) {
    return {.language = std::move(desktop.language),
            .displays = [&model] { return model.connectedDisplays(); },
            .bringHousehold = std::move(desktop.bringHousehold),
            .folderNotice = [&desk] { return desk.folderNotice(); }};
}

OnboardingViews::Desktop OnboardingViews::withBackups(Desktop desktop, WindowRouter& router) {
    // A household comes over from another computer through an export or a backup listed here.
    desktop.bringHousehold = [&router] { router.present(*windows::fixed(RecoveryViews::bringWindow)); };
    return desktop;
}

void OnboardingViews::registerWith(WindowRouter& router, OnboardingModel& model,
                                   std::shared_ptr<const content::ContentBundle> content) {
    router.provide(QStringLiteral("onboardingModel"), &model);
    router.provideImages(QLatin1String(TrickPictures::id), [content] { return new TrickPictures(content); });
    router.provideImages(QLatin1String(StarterPortraits::id), [content = std::move(content)] { return new StarterPortraits(content); });
    router.registerView("OnboardingView", QUrl(QStringLiteral("qrc:/kobble/qml/onboarding/OnboardingView.qml")));
}

OnboardingViews::OnboardingViews(WindowRouter& router, app::AppModel& model, app::ScoreTeams& teams, Desktop desktop)
    : desk_(std::make_unique<ModelDesk>(model, teams, desktop.playSample)),
      model_(model.doors(), *desk_, windowPort(model, *desk_, withBackups(std::move(desktop), router))),
      // Queued: a load starts while the step reads the teams, and its news must not redraw
      // the step inside that read.
      teamsWatch_(std::make_shared<const std::function<void()>>([this] {
          QMetaObject::invokeMethod(&model_, [this] { model_.refresh(); }, Qt::QueuedConnection);
      })) {
    registerWith(router, model_, std::shared_ptr<const content::ContentBundle>(&model.content(), [](const auto*) {}));
    teams.watch(teamsWatch_);
}

OnboardingViews::~OnboardingViews() = default;

} // namespace kobble::ui
