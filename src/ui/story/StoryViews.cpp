/*
 * Connects the story app, the recap and the talk window to the running application. One
 * `ModelStory` serves all three view models: it answers their questions from the engine, the
 * content and the household, and sends their buttons on to the life service, the stage or the
 * router. The `StoryViews` constructor builds it first, then the view models over it, registers
 * them with the router along with their pages and pictures, and last sets up the engine watch that
 * refreshes all three.
 */
#include "ui/story/StoryViews.hpp"

#include "app/glue/cases/CaseDesk.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "audio/names/SoundEffect.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "episodes/record/Episode.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/home/cards/HomeClock.hpp"
#include "ui/pets/ModelLooks.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/story/StorySurroundings.hpp"

#include <QUrl>

namespace kobble::ui {

namespace {

// Null when the episode has no cast or the pet is not in it. The pointer leads into the episode's
// own cast, so it is good only while that episode lives unchanged.
const episodes::EpisodeCast* castMember(const episodes::Episode& episode, const core::Uuid& pet) {
    if (!episode.cast) return nullptr;
    for (const auto& member : *episode.cast)
        if (member.id == pet) return &member;
    return nullptr;
}

} // namespace

// The story app, the recap and the talk window over the application model, the household's life,
// the stage's sounds and the router.
class StoryViews::ModelStory final : public StorySurroundings {
public:
    // `life_` and `stage_` are references to the members of `services`, not copies, so `services`
    // must outlive this object.
    ModelStory(app::AppModel& model, const WindowHousehold& household, const app::Services& services,
               WindowRouter& router)
        : model_(model), household_(household), life_(services.life), stage_(services.stage), router_(router) {}

    // The engine can be absent, and then there is no episode. It is looked up at each call, so one
    // that arrives later is found.
    std::optional<episodes::Episode> episode() const override {
        const auto& engine = model_.engine();
        return engine ? engine->replayEpisode() : std::nullopt;
    }
    std::optional<std::string> itemName(std::string_view item) const override {
        const auto* definition = model_.content().belongings.item(item);
        return definition ? std::optional(definition->name) : std::nullopt;
    }
    std::optional<std::string> loanFact(const content::Belonging& thing) const override {
        return life_->loanFact(thing);
    }
    // Judged on the brain the windows show, so the buttons match the page around them. Without
    // one, neither case is offered.
    LoanCases loanCases(const content::Belonging& thing) const override {
        const brain::Brain* now = household_.brain();
        if (!now) return {};
        const auto open = app::CaseDesk::loanCaseOptions(*now, thing);
        return {.officer = open.officer, .judge = open.judge};
    }
    void answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) override {
        life_->answerLoan(belonging, choice);
    }
    // Looks in the same two places as `beatLooksOf`: the household, then the episode's cast. Keep
    // them in step, or a pet reported as drawable could end up without a picture. A cast member
    // counts even when there is no engine.
    bool drawable(const core::Uuid& pet, const episodes::Episode& episode) const override {
        const auto& engine = model_.engine();
        return (engine && engine->brain.household.pet(pet)) || castMember(episode, pet);
    }
    std::string time(core::Date date) const override { return clock_.time(date); }
    void pop() override { stage_->recordAndPlay(audio::SoundEffect::pop, app::SoundReason::interaction); }
    // The recap's request carries the episode itself, while the share request below carries only
    // an optional id.
    void watch(const episodes::Episode& episode) override { router_.door().open(app::windows::Recap{.episode = episode}); }
    void share(std::optional<core::Uuid> episode) override { router_.door().open(app::windows::Share{episode}); }
    void talk() override { router_.door().open(app::windows::Talk{}); }
    void openHousehold() override { router_.openApp(PanelApp::household); }
    void closeRecap() override { router_.close("recap"); }
    void closeTalk() override { router_.close("talk"); }

private:
    app::AppModel& model_;
    const WindowHousehold& household_;
    const app::Service<app::HouseholdLife>& life_;
    const app::Service<app::StageGlue>& stage_;
    WindowRouter& router_;
    HomeClock clock_ = HomeClock::local();
};

// The returned function keeps references to the model and the recap, so both must outlive every
// picture source that holds it. It reads them at each request, and so follows the episode then
// playing.
BeatPictures::Find beatLooksOf(const app::AppModel& model, const RecapModel& recap) {
    return [&model, &recap](std::string_view petId) -> std::optional<render::PetLook> {
        const auto id = core::Uuid::parse(petId);
        if (!id) return std::nullopt;
        const auto& engine = model.engine();
        // A pet still in the household is drawn as it looks now; the kind, coat and outfit
        // remembered by the cast serve only for one that has left.
        if (const brain::Pet* pet = engine ? engine->brain.household.pet(*id) : nullptr) return lookOf(model, *pet);
        const episodes::Episode* episode = recap.episode();
        if (const auto* member = episode ? castMember(*episode, *id) : nullptr)
            return looksOf(model).look(member->kind, member->coat, member->outfit);
        return std::nullopt;
    };
}

// Members are initialised in the order the class declares them, whatever the order written here.
// `surroundings_` must stay declared ahead of the view models, which are given a reference to what
// it points to.
StoryViews::StoryViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household,
                       const app::Services& services)
    : surroundings_(std::make_unique<ModelStory>(model, household, services, router)),
      story_(household, *surroundings_), recap_(household, *surroundings_), talk_(household, *surroundings_) {
    registerWith(router, {story_, recap_, talk_}, beatLooksOf(model, recap_));
    // The callback holds a bare `this`, so it must not run after this object is gone. It refreshes
    // all three view models, since each of them reads the household.
    engineWatch_ = router.inSight().watch([this] {
        story_.refresh();
        recap_.refresh();
        talk_.refresh();
    });
    model.watchEngine(engineWatch_);
}

// Defaulted here, where `ModelStory` is a complete type, because deleting what `surroundings_`
// owns requires that.
StoryViews::~StoryViews() = default;

// The router is given the addresses of the caller's view models, so they must outlive its use of
// them.
void StoryViews::registerWith(WindowRouter& router, Models models, BeatPictures::Find pictures) {
    router.provide(QStringLiteral("story"), &models.story);
    router.provide(QStringLiteral("recap"), &models.recap);
    router.provide(QStringLiteral("talk"), &models.talk);
    // A factory rather than one shared object: a QML engine takes ownership of the image provider
    // it is given, so each call makes a new one with its own copy of `pictures`.
    router.provideImages(QLatin1String(BeatPictures::id), [pictures = std::move(pictures)] { return new BeatPictures(pictures); });
    router.registerView("StoryApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/StoryApp.qml")));
    router.registerView("RecapView", QUrl(QStringLiteral("qrc:/kobble/qml/recap/RecapView.qml")));
    router.registerView("TalkView", QUrl(QStringLiteral("qrc:/kobble/qml/recap/TalkView.qml")));
}

} // namespace kobble::ui
