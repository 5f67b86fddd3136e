/*
 * Builds the live features over the model and hands each one to it: helpers, planner, life, held
 * items and deliveries in each run, but friends, LAN Mode and look around only when there is a
 * service address. The order of the steps counts, since later parts are built from earlier ones:
 * the friends glue needs both the deliveries and LAN Mode. One friends client, one clipboard and
 * one deliveries object are shared among the parts. Where a part must not keep another alive it
 * holds it weakly, and a call that comes after the other has gone does nothing.
 */
#include "launch/LiveFeatures.hpp"
#include "launch/LanMode.hpp"
#include "launch/LookAround.hpp"

#include "app/deliveries/DeliveryInboxFile.hpp"
#include "app/deliveries/DeliveryReceiving.hpp"
#include "app/deliveries/FriendsMailbox.hpp"
#include "app/deliveries/MailboxTick.hpp"
#include "app/deliveries/ModelDeliverySurroundings.hpp"
#include "app/deliveries/LiveDeliveries.hpp"
#include "app/friends/FriendTrips.hpp"
#include "app/friends/FriendsFollowers.hpp"
#include "app/friends/FriendsOnDesktop.hpp"
#include "app/friends/LiveFriends.hpp"
#include "app/held/LiveHeldItems.hpp"
#include "app/nearby/LiveLook.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/NearbyGlueSurroundings.hpp"
#include "app/helpers/LiveHelpers.hpp"
#include "app/links/InstalledApps.hpp"
#include "app/life/LiveLife.hpp"
#include "app/model/AppModel.hpp"
#include "app/plans/LivePlanner.hpp"
#include "app/scores/ScoresModel.hpp"
#include "helpers/rules/HelperRules.hpp"
#include "launch/ProgramStage.hpp"
#include "platform/friends/ClientFriendsCalls.hpp"
#include "platform/friends/FriendsClient.hpp"
#include "platform/friends/KeychainIdentityStore.hpp"
#include "platform/friends/LiveWebSocket.hpp"
#include "platform/held/HeldItemSecrets.hpp"
#include "platform/held/QtHeldClipboard.hpp"
#include "platform/held/QtHeldPreviews.hpp"
#include "platform/plans/CalendarLinkSecrets.hpp"
#include "platform/plans/QtCalendarFetch.hpp"
#include "platform/secrets/KeychainDeliverySecurityStore.hpp"
#include "platform/signals/DesktopSignals.hpp"
#include "platform/signals/bus/power/PowerAssertion.hpp"
#include "platform/signals/web/WebOptionReaders.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/held/drags/DropTaker.hpp"

#include <QString>
#include <QUrl>

namespace kobble {

namespace {

// The one client of the service at `serviceBase`, its identity and delivery keys in the desktop's
// keyring.
std::shared_ptr<app::FriendsCalls> friendsCalls(core::MainQueue& main, const std::string& serviceBase) {
    // Read once, so the identity store and the delivery key store work under the same keyring
    // name.
    const std::string keyring = platform::friends::KeychainIdentityStore::programService();
    auto client = std::make_shared<platform::friends::FriendsClient>(
        QUrl(QString::fromStdString(serviceBase)), std::make_shared<platform::friends::KeychainIdentityStore>(keyring),
        std::make_unique<platform::friends::FriendsSession>(),
        std::make_shared<platform::KeychainDeliverySecurityStore>(keyring), main);
    return std::make_shared<platform::friends::ClientFriendsCalls>(std::move(client));
}

// The followers of the friends' syncs over the model, and LAN Mode, while it is there, learning
// the friends' keys.
class ProgramFriendsFollowers final : public app::ModelFriendsFollowers {
public:
    // LAN Mode comes in twice: the base gets `services.lanMode`, while `nearby` is the live object
    // that friendsChanged calls below.
    ProgramFriendsFollowers(const app::Services& services, std::shared_ptr<app::FriendTrips> trips,
                            app::FriendsInbox inbox, std::weak_ptr<app::LiveNearby> nearby)
        : ModelFriendsFollowers(services.lanMode, services.lookAround, std::move(trips), std::move(inbox)),
          nearby_(std::move(nearby)) {}

    // LAN Mode is told only that the friends changed, not handed the list, so the parameter stays
    // unnamed. Once LAN Mode has gone, the news is dropped.
    void friendsChanged(const std::vector<friends::Friend>& /*friends*/) override {
        if (const auto live = nearby_.lock()) live->friendsChanged();
    }

private:
    std::weak_ptr<app::LiveNearby> nearby_;
};

// The pets take other programs' drops into the model's held items, weakly: the stage may outlive
// them.
class HeldItemDrops final : public stage::DropTaker {
public:
    explicit HeldItemDrops(std::weak_ptr<app::LiveHeldItems> held) : held_(std::move(held)) {}

    // False once the held items have gone, so a pet then turns down a drop instead of reaching a
    // dead object.
    bool canTake(const core::Uuid& pet) const override {
        const auto live = held_.lock();
        return live && live->canHold(pet);
    }
    // QtHeldClipboard's own reader turns the drop into content, so drops need no second one. The
    // data isn't read at all when the held items have gone; otherwise the answer is what
    // holdDropped says.
    bool take(const core::Uuid& pet, const QMimeData& data) override {
        const auto live = held_.lock();
        return live && live->holdDropped(pet, platform::QtHeldClipboard::contentOf(&data));
    }

private:
    std::weak_ptr<app::LiveHeldItems> held_;
};

// The friends glue over `calls`: what a sync finds waiting goes into the delivery inbox, the
// mailbox is asked about between syncs and LAN Mode learns the friends' keys.
void installFriends(app::AppModel& model, const std::shared_ptr<app::FriendsCalls>& calls,
                    const std::optional<core::ed25519::PublicKey>& deliveryPassKey,
                    std::shared_ptr<app::HeldClipboard> clipboard, const std::shared_ptr<app::LiveDeliveries>& deliveries,
                    const std::shared_ptr<app::LiveNearby>& nearby) {
    const app::Services& services = model.services();
    // The inbox gets the same `deliveries` the model holds, so what a sync brings in lands where
    // the rest of the program looks for it.
    auto followers = std::make_unique<ProgramFriendsFollowers>(
        services,
        std::make_shared<app::FriendTrips>(model.doors(), services.friends),
        app::FriendsInbox(deliveries,
                          std::make_shared<app::DeliveryReceiving>(
                              model.doors(), services.deliveries, calls),
                          deliveryPassKey),
        nearby);
    // Takes over the followers made above. `calls` is the same client the receiving and the
    // mailbox use, so they all act under one identity.
    auto friends = std::make_shared<app::LiveFriends>(
        model.doors(),
        app::FriendsOnDesktop(model, services.stage, services.cast, std::move(clipboard)),
        std::move(followers), calls, std::make_shared<platform::friends::LiveWebSocketFactory>(),
        app::UniformDraw(model.doors().draws));
    // The mailbox needs the friends object, so the tick is made only now and handed back to the
    // deliveries, which were built first.
    deliveries->askMailbox(std::make_unique<app::MailboxTick>(
        model.doors(), std::make_unique<app::ModelFriendsMailbox>(model, friends, calls)));
    model.setFriends(friends);
    model.follow(friends);
}

} // namespace

// `stage` may be null: then no drops are taken, the deliveries get no controller and life reports
// to `offstageReports`. `scores` is passed on as a bare pointer, so nothing here keeps it alive.
void installLiveFeatures(app::AppModel& model, core::MainQueue& main,
                         const std::shared_ptr<platform::DesktopSignals>& signals,
                         const ServiceParts& service, const std::shared_ptr<const content::ContentBundle>& bundle, ProgramStage* stage,
                         stage::StageReports& offstageReports, app::ScoresModel& scores) {
    // Starts from the parts the model can supply itself; the lines below add those that need the
    // platform or the service. All must be set before the move into LiveHelpers.
    auto helperParts = app::modelHelperParts(model, model.services());
    helperParts.readers = platform::webOptionReaders();
    helperParts.serviceBase = service.serviceBase;
    helperParts.desktopWeather = service.desktopWeather;
    // The helpers, the held items and the friends all draw from the model's one source, so none
    // brings randomness of its own.
    helperParts.sitUp = app::UniformDraw(model.doors().draws);
    helperParts.sleepLock = std::make_shared<platform::PowerAssertion>();
    // The outlets hold the desktop signals weakly: a reminder that comes due after they have gone
    // adds no task.
    helperParts.reminders = std::make_unique<app::ModelReminderOutlets>(
        model, model.services().shell, model.services().life,
        [weak = std::weak_ptr(signals)](const std::string& title, core::Date due) {
            if (const auto hub = weak.lock()) hub->addTask(title, due);
        });
    model.setHelpers(std::make_shared<app::LiveHelpers>(
        model.doors(), model.services().hub,
        std::make_unique<app::ModelHelperSurroundings>(model, model.services(), app::xdgDataDirs(), &scores),
        std::move(helperParts),
        model.helperCatalog(), helpers::HelperRules::all()));
    model.setPlanner(std::make_shared<app::LivePlanner>(model.doors(), model.services().hub, main,
                                                         platform::calendarLinkSecrets(),
                                                         std::make_shared<platform::QtCalendarFetch>()));
    model.setLife(std::make_shared<app::LiveLife>(model.doors(),
                                                  std::make_unique<app::ModelLifeSurroundings>(model.services()),
                                                  bundle, stage ? stage->controller().reports : offstageReports));
    // Shared: the held items use it here, and the friends' desktop glue gets the same one further
    // down.
    const auto clipboard = std::make_shared<platform::QtHeldClipboard>();
    auto held = std::make_shared<app::LiveHeldItems>(
        model.doors(),
        app::LiveHeldItems::Slots{
            .shell = model.services().shell, .stage = model.services().stage, .life = model.services().life},
        std::make_unique<app::ModelHeldSurroundings>(model, model.services()),
        app::LiveHeldItems::Parts{.draw = app::UniformDraw(model.doors().draws),
                                  .clipboard = clipboard,
                                  .store = app::HeldItemsStore(model.database(), platform::heldItemSecrets()),
                                  .previews = std::make_shared<platform::QtHeldPreviews>(main)});
    // The stage owns the taker, but the taker holds the items only weakly; it is the model that
    // gets the shared pointer, on the next line.
    if (stage) stage->takeDrops(std::make_unique<HeldItemDrops>(held));
    model.setHeldItems(held);
    // This pointer is the switch for all that needs the service: with an empty `serviceBase` it is
    // null, no client is made and the last block is skipped.
    const auto calls = service.serviceBase ? friendsCalls(main, *service.serviceBase) : nullptr;
    // Made with or without a service; the client follows through useCalls when there is one.
    auto deliveries = std::make_shared<app::LiveDeliveries>(
        model.doors(),
        std::make_unique<app::ModelDeliverySurroundings>(model, model.services(), bundle,
                                                         stage ? &stage->controller() : nullptr),
        service.deliveryPassKey);
    // The inbox as the last run left it, before anything can change and write it.
    if (const auto inbox = app::DeliveryInboxFile::path())
        deliveries->deliveryInbox() = app::DeliveryInboxFile::load(*inbox, model.clock()->now());
    // Where no inbox path is found, the model gets the deliveries with the inbox they were
    // constructed with.
    model.setDeliveries(deliveries);
    // Without a service the model keeps the friends, LAN Mode and look around that do nothing.
    if (calls) {
        // One set of surroundings serves both LAN Mode and look around, and leads both to the same
        // deliveries.
        const auto around = std::make_shared<app::ModelNearbyGlueSurroundings>(model, model.services(), bundle, deliveries,
                                                                           service.lookAroundPassKey);
        const auto nearby = makeLanMode(model, main, calls, around);
        deliveries->useCalls(calls);
        model.setLanMode(nearby);
        model.setLookAround(makeLookAround(model, main, calls, around));
        // Comes last, as it takes LAN Mode and the deliveries ready made, the latter already given
        // their client.
        installFriends(model, calls, service.deliveryPassKey, clipboard, deliveries, nearby);
    }
}

} // namespace kobble
