/*
 * Puts the look-around service behind the `LookRun` interface. `ServiceLook` passes the glue's
 * calls down, translating stop reasons and send errors, and `LookTold` passes what the service
 * tells back up, translating events and stop reasons. People, blocklists and messages cross as the
 * service's own types. A run is made from a `Setup`, then wired to its listener, then started.
 */
#include "app/nearby/ServiceLook.hpp"

#include "nearby/look/NearbyLookService.hpp"

namespace kobble::app {
namespace {

using nearby::NearbyLookService;

// `failed` is returned after the switch, so a value that matches no case reads as a failure as
// well.
LookRun::Stop stopOf(NearbyLookService::StopReason reason) {
    switch (reason) {
    case NearbyLookService::StopReason::user: return LookRun::Stop::user;
    case NearbyLookService::StopReason::timeUp: return LookRun::Stop::timeUp;
    case NearbyLookService::StopReason::failed: break;
    }
    return LookRun::Stop::failed;
}

// The way back from `stopOf`, for stops the glue asks for. The two switches pair the same three
// reasons, so a new reason needs a case in both, or it arrives on the other side as `failed`.
NearbyLookService::StopReason reasonOf(LookRun::Stop stop) {
    switch (stop) {
    case LookRun::Stop::user: return NearbyLookService::StopReason::user;
    case LookRun::Stop::timeUp: return NearbyLookService::StopReason::timeUp;
    case LookRun::Stop::failed: break;
    }
    return NearbyLookService::StopReason::failed;
}

// Whatever is not an invitation becomes a wave. The code is copied in both cases, so a reader has
// to look at `kind` before using it.
LookEvent eventOf(const NearbyLookService::Event& event) {
    return {.kind = event.kind == NearbyLookService::Event::Kind::invite ? LookEvent::Kind::invite
                                                                          : LookEvent::Kind::wave,
            .code = event.code};
}

// What the service tells, in the glue's records.
class LookTold final : public nearby::NearbyLookListener {
public:
    explicit LookTold(std::shared_ptr<LookRunListener> listener) : listener_(std::move(listener)) {}

    // Unlike the calls below, this one brings an answer back from the glue to the service, so the
    // listener has to decide before it returns.
    bool isRevoked(std::span<const std::uint8_t> weekly) const override { return listener_->isRevoked(weekly); }
    void peopleChanged(const std::vector<nearby::NearbyLookPerson>& people) override {
        listener_->peopleChanged(people);
    }
    void event(const nearby::NearbyLookPerson& from, const NearbyLookService::Event& event) override {
        listener_->event(from, eventOf(event));
    }
    void blocklistChanged(const nearby::NearbyLookBlocklist& blocklist) override {
        listener_->blocklistChanged(blocklist);
    }
    void stopped(NearbyLookService::StopReason reason) override { listener_->stopped(stopOf(reason)); }

private:
    // Shared, so the listener stays alive for as long as the service keeps this object, even if
    // the glue has let go of it.
    std::shared_ptr<LookRunListener> listener_;
};

// The service keeps what it tells, and holds itself while it tells: the glue may drop this run
// from inside a call.
class ServiceLook final : public LookRun {
public:
    explicit ServiceLook(std::shared_ptr<NearbyLookService> service) : service_(std::move(service)) {}

    // The listener comes apart from the making of the run, so this has to be called before `start`
    // for the first things told to be heard.
    void wire(std::shared_ptr<LookRunListener> listener) override {
        service_->listen(std::make_shared<LookTold>(std::move(listener)));
    }
    void setReservedNames(const std::vector<std::string>& names) override { service_->setReservedNames(names); }
    bool start() override { return service_->start().has_value(); }
    void stop(Stop reason) override { service_->stop(reasonOf(reason)); }
    void hide(bool hidden) override { service_->hide(hidden); }
    std::expected<void, SendError> send(const nearby::NearbyMessage& message, const core::Bytes& to) override {
        const auto sent = service_->send(message, to);
        if (sent) return {};
        // The glue tells two failures apart: too many sends in a short time, and everything else,
        // which counts as unreachable.
        return std::unexpected(sent.error() == nearby::NearbyError::rateLimited ? SendError::rateLimited
                                                                                 : SendError::unreachable);
    }
    void block(const nearby::NearbyLookPerson& person) override { service_->block(person); }
    std::optional<core::Date> deadline() const override {
        // Without a schedule there is no deadline to give, and the caller gets none.
        if (const auto& schedule = service_->schedule()) return schedule->deadline();
        return std::nullopt;
    }

private:
    std::shared_ptr<NearbyLookService> service_;
};

} // namespace

LookRunMaker serviceLook(std::function<nearby::NearbyPlatform()> platform) {
    return [platform = std::move(platform)](LookRun::Setup setup) -> std::shared_ptr<LookRun> {
        // `setup` belongs to this call, so its larger parts are moved into the service's own
        // setup; it is not to be read after this.
        auto service = NearbyLookService::make({.identity = setup.identity,
                                                .weekly = std::move(setup.weekly),
                                                .credential = std::move(setup.credential),
                                                .passKey = std::move(setup.passKey),
                                                .nick = std::move(setup.nick),
                                                .look = std::move(setup.look),
                                                .blocklist = std::move(setup.blocklist),
                                                .friends = std::move(setup.friends)},
                                               platform());
        if (!service) return nullptr;
        // `make` gives its result in a wrapper, hence the `*`; the run then shares ownership of
        // the service.
        return std::make_shared<ServiceLook>(std::move(*service));
    };
}

} // namespace kobble::app
