#include "ui/onboarding/OnboardingViews.hpp"

#include "app/model/AppModel.hpp"
#include "app/onboarding/OnboardingFlowSurroundings.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "audio/pets/PetTalk.hpp"
#include "audio/pets/PetVoice.hpp"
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

class OnboardingViews::ModelDesk final : public OnboardingSurroundings {
public:
    ModelDesk(app::AppModel& model, const app::Service<app::StageGlue>& stage,
              const app::Service<app::PetSounds>& sounds, const app::Service<app::Scores>& scores,
              app::HouseholdSport& sport, WindowRouter& router)
        : model_(model), stage_(stage), sounds_(sounds), scores_(scores), sport_(sport), teams_(sport.teams), router_(router) {}

    std::vector<app::DisplayChoice> displays() const override { return model_.displays().connectedDisplays(); }
    // A household comes over from another computer through an export or a backup listed there.
    void bringHousehold() override { router_.present(*windows::fixed(RecoveryViews::bringWindow)); }
    std::string folderNotice() const override { return *notice_; }

    int screens() const override { return static_cast<int>(model_.displays().connectedDisplays().size()); }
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
    void complete(const app::OnboardingAnswers& answers) override { model_.newHousehold().completeOnboarding(answers); }
    void close() override { model_.doors().windows.close("onboarding"); }
    bool soundsAllowedNow() const override { return stage_->soundsAllowedNow(); }
    void playSample(core::Kind kind) override {
        const auto voice = audio::PetVoice::fromCall(kind, audio::VoiceCall::happy, 1.0);
        sounds_->play(audio::PetTalk{voice, content::L("hi there! it's me, your pet!")});
    }
    std::vector<helpers::ScoreLeague> leagues() const override {
        const auto& listed = sport_.scores.scoreLeagueList();
        return listed.empty() ? helpers::ScoreLeagues::bundled() : listed;
    }
    // Online with no service to ask, the step says so instead of a load that fails each time.
    app::LeagueTeams leagueTeams(const std::string& league) const override {
        if (model_.isOnline() && !scores_->listsTeams())
            return app::LeagueTeams{.problem = content::L(app::ScoreTeams::unservedText)};
        return teams_.of(league);
    }
    // The window redraws when a load ends (see the views' constructor).
    void loadTeams(const std::string& league) override {
        if (!model_.isOnline() || scores_->listsTeams()) teams_.load(league, false);
    }
    void pickFolder(std::function<void(std::optional<std::string>)> chosen) override {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        model_.folders().pickScreenshotsFolder(desktop.isEmpty() ? std::nullopt : std::optional(desktop.toStdString()),
                                     [notice = notice_, chosen = std::move(chosen)](app::FileChosen answer) {
                                         *notice = answer ? std::string() : content::L(noChooserText);
                                         chosen(answer ? *answer : std::nullopt);
                                     });
    }

private:
    app::AppModel& model_;
    const app::Service<app::StageGlue>& stage_;
    const app::Service<app::PetSounds>& sounds_;
    const app::Service<app::Scores>& scores_;
    app::HouseholdSport& sport_;
    app::ScoreTeams& teams_;
    WindowRouter& router_;
    std::shared_ptr<std::string> notice_ = std::make_shared<std::string>();
};

void OnboardingViews::registerWith(WindowRouter& router, OnboardingModel& model,
                                   std::shared_ptr<const content::ContentBundle> content) {
    router.provide(QStringLiteral("onboardingModel"), &model);
    router.provideImages(QLatin1String(TrickPictures::id), [content] { return new TrickPictures(content); });
    router.provideImages(QLatin1String(StarterPortraits::id), [content = std::move(content)] { return new StarterPortraits(content); });
    router.registerView("OnboardingView", QUrl(QStringLiteral("qrc:/kobble/qml/onboarding/OnboardingView.qml")));
}

OnboardingViews::OnboardingViews(WindowRouter& router, app::AppModel& model, const app::Services& services,
                                 app::HouseholdSport& sport, LanguageChoice& language)
    : desk_(std::make_unique<ModelDesk>(model, services.stage, services.sounds, services.scores, sport, router)),
      model_(model.doors(), *desk_, language),
      // Queued: a load starts while the step reads the teams, and its news must not redraw
      // the step inside that read.
      teamsWatch_(std::make_shared<const std::function<void()>>([this] {
          QMetaObject::invokeMethod(&model_, [this] { model_.refresh(); }, Qt::QueuedConnection);
      })) {
    registerWith(router, model_, std::shared_ptr<const content::ContentBundle>(&model.content(), [](const auto*) {}));
    sport.teams.watch(teamsWatch_);
    sport.scores.watchLeagues(teamsWatch_);
}

OnboardingViews::~OnboardingViews() = default;

} // namespace kobble::ui
