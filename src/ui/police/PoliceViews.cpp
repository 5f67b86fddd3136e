#include "ui/police/PoliceViews.hpp"

#include "app/glue/cases/CaseDesk.hpp"
#include "app/model/AppModel.hpp"
#include "app/model/BrainReader.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/BrainInput.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QUrl>

namespace kobble::ui {

PoliceModel::Port policePortOf(app::AppModel& model) {
    return {
        .brain = app::brainReader(model),
        .sentenceLine = [&model](const brain::TimeOut& timeOut) -> std::optional<std::string> {
            const auto& engine = model.engine();
            if (!engine) return std::nullopt;
            return app::CaseDesk::sentenceLine(engine->brain, timeOut);
        },
        .canSendOfficer = [&model](const brain::PetCase& petCase) {
            const auto& engine = model.engine();
            return engine && brain::justice::canSendOfficer(engine->brain, petCase);
        },
        .letOut = [&model](const core::Uuid& pet) { model.services().cases->letOut(pet); },
        .answerCase = [&model](const core::Uuid& petCase, brain::CaseAnswer answer) {
            model.act(brain::BrainInput{brain::input::CaseAnswer{petCase, answer}});
        },
        .ruleCase = [&model](const core::Uuid& petCase, brain::CaseRuling ruling) {
            model.act(brain::BrainInput{brain::input::CaseRuling{petCase, ruling}});
        },
    };
}

PoliceViews::PoliceViews(WindowRouter& router, app::AppModel& model) : model_(policePortOf(model)) {
    registerWith(router, model_);
    engineWatch_ = router.inSight().watch([this] { model_.refresh(); });
    model.watchEngine(engineWatch_);
}

void PoliceViews::registerWith(WindowRouter& router, PoliceModel& model) {
    router.provide(QStringLiteral("police"), &model);
    router.registerView("PoliceView", QUrl(QStringLiteral("qrc:/kobble/qml/police/PoliceView.qml")));
}

} // namespace kobble::ui
