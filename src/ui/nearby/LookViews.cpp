#include "app/glue/cast/NearbyLook.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LookAround.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <QByteArray>

namespace kobble::ui {

LookScreen::Port lookPortOf(app::AppModel& model, WindowRouter& router) {
    return {.look = [&model]() -> app::LookAround& { return *model.services().lookAround; },
            .now = [&model] { return model.clock()->now(); },
            .joined = [&model] {
                return model.settings().friendsDisplayName.has_value() && model.services().friends->identityPresent();
            },
            .oldEnough = [&model] { return model.ageStatus() == app::AgeGate::Status::oldEnough; },
            .online = [&model] { return model.isOnline(); },
            .takeInvite = [&model, &router](const std::string& code, const std::string& from) {
                model.services().friends->receiveInvite({.code = code, .from = from});
                router.openApp(PanelApp::friends);
            },
            // A stranger's pet is drawn as a nearby pet is: only from this household's content.
            .lookOf = [&model](const app::LookPet& pet) {
                return app::nearbyLook({.kind = pet.kind, .coat = pet.coat, .outfit = pet.outfit}, model.content());
            }};
}

social::PartyReport lookReportOf(app::AppModel& model) {
    return [&model](const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) {
        const std::string id = QByteArray::fromBase64(person.value("key").toString().toLatin1()).toStdString();
        // Someone who left is reported as their row last showed them.
        const QString nick = person.value("nick").toString();
        app::LookPerson reported{.id = id, .look = {.kind = person.value("kind").toString().toStdString()}};
        if (!nick.isEmpty()) reported.nick = nick.toStdString();
        for (auto& seen : model.services().lookAround->lookPeople())
            if (seen.id == id) reported = seen;
        model.services().lookAround->reportLook(reported, reason, [done = std::move(done)](app::FriendsOutcome outcome) {
            done(social::actionOutcome(outcome));
        });
    };
}

} // namespace kobble::ui
