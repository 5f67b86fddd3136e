#include "ui/nearby/NearbyViews.hpp"

#include "app/glue/cast/NearbyLook.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
#include "core/time/ClockTexts.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

namespace kobble::ui {

namespace {

bool joinedFriends(const app::AppModel& model) {
    return model.settings().friendsDisplayName.has_value() && model.services().friends->identityPresent();
}

nearbytexts::LookOf lookOf(const app::AppModel& model) {
    return [&model](const app::SenderPet& pet) { return app::nearbyLook(pet, model.content()); };
}

} // namespace

NearbyScreen::Port nearbyPortOf(app::AppModel& model, WindowRouter& router) {
    return {.lanMode = [&model]() -> app::LanMode& { return *model.services().lanMode; },
            .friendsList = [&model] { return model.services().friends->friendsList(); },
            .now = [&model] { return model.clock()->now(); },
            .joined = [&model] { return joinedFriends(model); },
            .oldEnough = [&model] { return model.ageStatus() == app::AgeGate::Status::oldEnough; },
            .copy = [](const std::string& text) {
                QClipboard* clipboard = QGuiApplication::clipboard();
                if (!clipboard) return false;
                clipboard->clear();
                clipboard->setText(QString::fromStdString(text));
                return clipboard->text() == QString::fromStdString(text);
            },
            .openNotes = [&router](const std::string& friendID) { router.openNotes(friendID); },
            .timeOfDay = [&model](core::Date at) {
                return core::ClockTexts{.calendar = model.clock()->calendar()}.time(at);
            },
            .lookOf = lookOf(model)};
}

NoteWindowModel::Port noteWindowPortOf(app::AppModel& model, WindowRouter& router) {
    return {.lanMode = [&model]() -> app::LanMode& { return *model.services().lanMode; },
            .friendsList = [&model] { return model.services().friends->friendsList(); },
            .now = [&model] { return model.clock()->now(); },
            .isOnline = [&model] { return model.isOnline(); },
            .lookOf = lookOf(model),
            .closeWindow = [&router] { router.close(std::string(NoteWindowModel::window)); },
            .takeInvite = [&model, &router](const std::string& code, const std::string& from) {
                model.services().friends->receiveInvite({.code = code, .from = from});
                router.openApp(PanelApp::friends);
            },
            .openNotes = [&router](const std::string& friendID) { router.openNotes(friendID); }};
}

NotesScreen::Port notesPortOf(app::AppModel& model, WindowRouter& router) {
    return {.lanMode = [&model]() -> app::LanMode& { return *model.services().lanMode; },
            .friendsList = [&model] { return model.services().friends->friendsList(); },
            .badge = [&model](const std::string& household, const std::string& name) {
                return model.services().friends->badge(household, name);
            },
            .now = [&model] { return model.clock()->now(); },
            .calendar = [&model] { return model.clock()->calendar(); },
            .joined = [&model] { return joinedFriends(model); },
            .openFriend = [&router] { return router.state().notesFriend(); },
            .setOpenFriend = [&router](std::optional<std::string> friendID) { router.state().setNotesFriend(std::move(friendID)); },
            .openNotes = [&router] { router.openApp(PanelApp::notes); },
            .openNearby = [&router] { router.openApp(PanelApp::nearby); }};
}

social::PartyReport nearbyReportOf(app::AppModel& model) {
    return [&model](const QVariantMap& party, const std::string& reason, OutcomeFeedback::Done done) {
        const QByteArray key = QByteArray::fromBase64(party.value("key").toString().toLatin1());
        app::NearbyPeer peer{.key = key.toStdString(), .name = party.value("name").toString().toStdString()};
        for (auto& seen : model.services().lanMode->nearbyPeers())
            if (seen.key == peer.key) peer = seen;
        model.services().lanMode->reportNearby(peer, reason, [done = std::move(done)](app::FriendsOutcome outcome) {
            done(social::actionOutcome(outcome));
        });
    };
}

NearbyViews::NearbyViews(WindowRouter& router, app::AppModel& model)
    : nearby_(nearbyPortOf(model, router)), note_(noteWindowPortOf(model, router)), notes_(notesPortOf(model, router)),
      look_(lookPortOf(model, router)) {
    registerWith(router, {nearby_, note_, notes_});
    LookScreen::registerWith(router, look_);
    watch_ = std::make_shared<const std::function<void()>>([this] {
        nearby_.refresh();
        note_.refresh();
        notes_.refresh();
        look_.refresh();
    });
    model.services().friends->watch(watch_);
    model.services().lanMode->watch(watch_);
    model.services().lookAround->watch(watch_);
    model.watchSettings(watch_);
    notesFriend_ = QObject::connect(&router.state(), &RouterState::notesFriendChanged, &notes_, [this] { notes_.refresh(); });
}

void NearbyViews::registerWith(WindowRouter& router, Models models) {
    router.provide(QStringLiteral("nearbyScreen"), &models.nearby);
    router.provide(QStringLiteral("nearbyNote"), &models.note);
    router.provide(QStringLiteral("notesScreen"), &models.notes);
    router.registerView("NearbyApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/NearbyApp.qml")));
    router.registerView("NotesApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/NotesApp.qml")));
    router.registerView("NearbyNoteView", QUrl(QStringLiteral("qrc:/kobble/qml/nearby/NearbyNoteView.qml")));
}

} // namespace kobble::ui
