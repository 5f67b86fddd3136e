/*
 * Connects the Nearby and Notes screens to the running app. ModelSurroundings passes what the view
 * models ask for on to the application model, the services, the clipboard and the router, and
 * keeps nothing but references, so a read goes to its source. NearbyViews owns that adapter and
 * the view models, hands them to the router for QML, and refreshes them through one shared
 * callback when a source changes. Apart from these, reportNearbyPeer turns a row from QML back
 * into a peer that LAN Mode can report.
 */
#include "ui/nearby/NearbyViews.hpp"

#include "app/glue/cast/NearbyLook.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/household/LookAround.hpp"
#include "core/time/ClockTexts.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

namespace kobble::ui {

// The Nearby app's sections, the note window and the Notes app over the application model, the
// LAN Mode, look around and friends of its slots, the desktop's clipboard and the router.
class NearbyViews::ModelSurroundings final : public NearbySurroundings {
public:
    ModelSurroundings(app::AppModel& model, const app::Service<app::Friends>& friends,
                      const app::Service<app::LanMode>& lanMode, const app::Service<app::LookAround>& lookAround,
                      WindowRouter& router)
        : model_(model), friends_(friends), lanMode_(lanMode), lookAround_(lookAround), router_(router) {}

    app::LanMode& lanMode() const override { return *lanMode_; }
    app::LookAround& lookAround() const override { return *lookAround_; }
    app::HouseholdMark badge(const std::string& household, const std::string& name) const override {
        return friends_->badge(household, name);
    }
    std::optional<render::PetLook> look(const app::SenderPet& pet) const override {
        return app::nearbyLook(pet, model_.content());
    }
    // True only when the text can be read back. Emptying the clipboard first keeps an equal text
    // from an earlier copy from passing for a new success.
    bool copy(const std::string& text) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return false;
        clipboard->clear();
        clipboard->setText(QString::fromStdString(text));
        return clipboard->text() == QString::fromStdString(text);
    }
    std::string timeOfDay(core::Date at) const override {
        return core::ClockTexts{.calendar = model_.clock()->calendar()}.time(at);
    }
    void takeInvite(const std::string& code, const std::string& from) override {
        // Handed over first, so the friends service has the invitation before its app opens.
        friends_->receiveInvite({.code = code, .from = from});
        router_.openApp(PanelApp::friends);
    }
    std::optional<std::string> openFriend() const override { return router_.state().notesFriend(); }
    void setOpenFriend(std::optional<std::string> friendID) override { router_.state().setNotesFriend(std::move(friendID)); }
    void openNotes(const std::string& friendID) override { router_.openNotes(friendID); }
    void openNotes() override { router_.openApp(PanelApp::notes); }
    void openNearby() override { router_.openApp(PanelApp::nearby); }
    void closeNoteWindow() override { router_.close(std::string(NoteWindowModel::window)); }

private:
    // Held by reference: the model, the slots and the router must outlive this object.
    app::AppModel& model_;
    const app::Service<app::Friends>& friends_;
    const app::Service<app::LanMode>& lanMode_;
    const app::Service<app::LookAround>& lookAround_;
    WindowRouter& router_;
};

// The row's key is base64 text and is decoded to raw bytes, the form LAN Mode's peers are compared
// in. A peer still nearby is reported with its full record; one that has left is reported with the
// row's key and name alone.
void reportNearbyPeer(app::LanMode& lanMode, const QVariantMap& party, const std::string& reason,
                      OutcomeFeedback::Done done) {
    const QByteArray key = QByteArray::fromBase64(party.value("key").toString().toLatin1());
    app::NearbyPeer peer{.key = key.toStdString(), .name = party.value("name").toString().toStdString()};
    for (auto& seen : lanMode.nearbyPeers())
        if (seen.key == peer.key) peer = seen;
    lanMode.reportNearby(peer, reason, [done = std::move(done)](app::FriendsOutcome outcome) {
        done(social::actionOutcome(outcome));
    });
}

// The header declares surroundings_ before the view models because each is given a reference to
// it: it is built before them and destroyed after them.
NearbyViews::NearbyViews(WindowRouter& router, app::AppModel& model, const app::Service<app::Friends>& friends,
                         const app::Service<app::LanMode>& lanMode, const app::Service<app::LookAround>& lookAround)
    : surroundings_(std::make_unique<ModelSurroundings>(model, friends, lanMode, lookAround, router)),
      nearby_(model.doors(), *surroundings_), note_(model.doors(), *surroundings_),
      notes_(model.doors(), *surroundings_), look_(model.doors(), *surroundings_) {
    registerWith(router, {nearby_, note_, notes_});
    LookScreen::registerWith(router, look_);
    watch_ = std::make_shared<const std::function<void()>>([this] {
        nearby_.refresh();
        note_.refresh();
        notes_.refresh();
        look_.refresh();
    });
    friends->watch(watch_);
    lanMode->watch(watch_);
    lookAround->watch(watch_);
    model.watchSettings(watch_);
    // The open conversation is router state, which none of the sources watched above covers. With
    // notes_ as context object, Qt drops the connection when notes_ is destroyed.
    notesFriend_ = QObject::connect(&router.state(), &RouterState::notesFriendChanged, &notes_, [this] { notes_.refresh(); });
}

// Defaulted here because unique_ptr needs the complete ModelSurroundings to delete it, and the
// header only declares that class.
NearbyViews::~NearbyViews() = default;

// The router is given the models' own addresses, so they must stay alive as long as QML can reach
// them.
void NearbyViews::registerWith(WindowRouter& router, Models models) {
    router.provide(QStringLiteral("nearbyScreen"), &models.nearby);
    router.provide(QStringLiteral("nearbyNote"), &models.note);
    router.provide(QStringLiteral("notesScreen"), &models.notes);
    router.registerView("NearbyApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/NearbyApp.qml")));
    router.registerView("NotesApp", QUrl(QStringLiteral("qrc:/kobble/qml/apps/NotesApp.qml")));
    router.registerView("NearbyNoteView", QUrl(QStringLiteral("qrc:/kobble/qml/nearby/NearbyNoteView.qml")));
}

} // namespace kobble::ui
