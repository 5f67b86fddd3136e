/*
 * Builds the running service from its setup, keeps it swept, and shuts it down in order.
 * Service::start opens the store first, hangs the context, web desk, live links and router on it,
 * and listens last, so requests meet a finished context. A timer then drives sweep, which renews
 * the live links' holds and clears what ran out. The parts refer to each other by plain pointers
 * and references, so the service owns them all and their order in the class matters.
 */
#include "service/program/Service.hpp"

#include "core/Log.hpp"
#include "service/program/WebSetup.hpp"
#include "service/store/SqliteStore.hpp"
#include "service/store/postgres/PostgresStore.hpp"

#include <QTimer>

namespace kobble::service::program {
namespace {

// How often what ran out is swept; a sweep that leaves more goes on at the next turn.
constexpr std::chrono::seconds kSweepEvery{5};
// Each sweep renews the live links' holds: a few may be missed before they lapse.
static_assert(kSweepEvery * 4 <= std::chrono::milliseconds(store::kLinkHoldsOutlive));

// A store address picks PostgreSQL, otherwise the data folder's SQLite file is opened. For SQLite
// the clock is cut to the whole second: 12345 ms gives a runSince of 12000.
store::Result<std::unique_ptr<store::Store>> openStore(const ServiceSetup& setup) {
    if (setup.store) return store::PostgresStore::open(*setup.store, {.maxBytes = setup.storeMaxBytes});
    // Requests are signed to the second: this run takes those dated from its first whole second.
    return store::SqliteStore::open(setup.data,
                                    {.maxBytes = setup.storeMaxBytes, .runSince = setup.now() / 1000 * 1000});
}

// The pokes of processes that share a database: this one's live links are told, and through the
// channel the others'.
class SharedPokes final : public routes::HouseholdPokes {
public:
    // Keeps references only, so the live links and the channel must outlive this object. Service
    // declares it after both, and so destroys it before them.
    SharedPokes(server::LiveSockets& live, server::PokeChannel& channel) : live_(live), channel_(channel) {}

    void poke(const std::string& household, protocol::LivePoke kind) override {
        live_.poke(household, kind);
        channel_.send(household, kind);
    }

private:
    server::LiveSockets& live_;
    server::PokeChannel& channel_;
};

} // namespace

// On a failure at any step the half-built service is destroyed on return, and the caller gets only
// the message.
std::expected<std::unique_ptr<Service>, std::string> Service::start(ServiceSetup setup) {
    auto store = openStore(setup);
    if (!store) return std::unexpected(store.error().message);

    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<Service> service(new Service);
    service->store_ = std::move(*store);
    service->context_ = std::make_unique<routes::ServiceContext>(
        routes::ServiceContext{.store = *service->store_,
                               .now = setup.now,
                               .deliveryPassKey = setup.keys.deliveryPass,
                               .lookPassKey = setup.keys.lookPass,
                               .packs = setup.packs,
                               .status = setup.status});
    // The budgets are made before the desk, which is handed a pointer to them. Without a web
    // section both stay null, and webRoutes answers with an empty list.
    if (setup.web) {
        service->budgets_ = std::make_unique<web::UpstreamBudgets>(*service->store_);
        auto desk = webDesk(*setup.web, setup.webSources, setup.store, setup.now, service->budgets_.get());
        if (!desk) return std::unexpected(desk.error());
        service->web_ = std::move(*desk);
        service->context_->web = service->web_.get();
    }
    service->live_ = std::make_unique<server::LiveSockets>(setup.live);
    // Pokes go straight to this process's links unless a shared database puts SharedPokes in their
    // place below. This must be settled before the router is given the context.
    service->context_->pokes = service->live_.get();
    // Processes sharing a database tell each other's live links too.
    if (setup.store) {
        auto pokes = server::PokeChannel::open(*setup.store, *service->live_);
        if (!pokes) return std::unexpected(pokes.error());
        service->pokes_ = std::move(*pokes);
        service->sharedPokes_ = std::make_unique<SharedPokes>(*service->live_, *service->pokes_);
        service->context_->pokes = service->sharedPokes_.get();
    }
    service->router_ = std::make_unique<routes::Router>(*service->context_);
    service->server_ = std::make_unique<server::HttpServer>(
        *service->router_, *service->live_, *service->context_, setup.timeouts, setup.connections);
    if (auto listening = service->server_->listen(setup.address, setup.port, setup.tls, setup.reusePort);
        !listening) {
        return std::unexpected(listening.error());
    }
    service->sweep_ = std::make_unique<QTimer>();
    service->sweep_->setInterval(kSweepEvery);
    // The plain pointer is good for as long as the timer can fire, because the service owns the
    // timer.
    QObject::connect(service->sweep_.get(), &QTimer::timeout, [s = service.get()] { s->sweep(); });
    service->sweep_->start();
    return service;
}

// Members go in reverse order of declaration: the timer and the server first, the store last,
// after everything that uses it.
Service::~Service() = default;

// The rest runs once the server reports that it has stopped. The sweep timer is halted before the
// links are released, and a failure to release or to save is only logged, so `stopped` is called
// either way.
void Service::stop(std::function<void()> stopped) {
    server_->stop([this, stopped = std::move(stopped)] {
        sweep_->stop();
        if (auto released = store_->releaseAllLinks(); !released) {
            core::log(core::LogLevel::warning, "service",
                      "this run's live links count against their clients a little longer: " +
                          released.error().message);
        }
        if (auto kept = store_->keepForNextRun(context_->now()); !kept) {
            core::log(core::LogLevel::warning, "service",
                      "the next run will refuse the requests signed since the last save of their nonces: " +
                          kept.error().message);
        }
        stopped();
    });
}

std::vector<std::string> Service::webRoutes() const {
    return web_ ? web_->routes() : std::vector<std::string>{};
}

// A failed renewal is logged and the sweep still runs; the next turn tries the renewal again.
void Service::sweep() {
    if (auto renewed = store_->renewLinks(context_->now()); !renewed)
        core::log(core::LogLevel::warning, "service", "the live links' holds were not renewed: " + renewed.error().message);
    const auto more = store_->sweep(context_->now());
    // Going on through the event loop, not in a loop here, lets requests be served between
    // portions. With the timer as its context, the pending call is dropped if the timer is
    // destroyed. A sweep that failed waits for the next regular turn.
    if (more && *more) QTimer::singleShot(0, sweep_.get(), [this] { sweep(); });
}

} // namespace kobble::service::program
