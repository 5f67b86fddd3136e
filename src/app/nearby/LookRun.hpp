#pragma once

#include "app/services/household/LookAround.hpp"
#include "core/Ed25519.hpp"
#include "core/text/Base64.hpp"
#include "nearby/look/NearbyLookBlocklist.hpp"
#include "nearby/look/NearbyLookCredential.hpp"
#include "nearby/look/NearbyLookKin.hpp"
#include "nearby/look/NearbyLookPerson.hpp"
#include "nearby/messages/NearbyMessage.hpp"
#include "nearby/messages/NearbyPet.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kobble::app {

class LookRunListener;

// One look-around run of the local-network service, as the look-around glue uses it. Dropping it
// drops the run. Main thread only.
class LookRun {
public:
    enum class Stop { user, timeUp, failed };
    enum class SendError { rateLimited, unreachable };

    // What one run shows and checks.
    struct Setup {
        core::ed25519::KeyPair identity;
        core::Bytes weekly;
        nearby::NearbyLookCredential credential;
        core::Bytes passKey;
        std::string nick;
        nearby::NearbyLook look;
        nearby::NearbyLookBlocklist blocklist;
        // The friends to know by their proofs, and to prove this household to.
        std::vector<nearby::NearbyLookKin::Friend> friends;
    };

    virtual ~LookRun();

    // Whom the run tells; set once, before `start`. The run keeps it: it may drop the run from
    // inside a call.
    virtual void wire(std::shared_ptr<LookRunListener> listener) = 0;
    virtual void setReservedNames(const std::vector<std::string>& names) = 0;
    // False when this network has no room for it.
    [[nodiscard]] virtual bool start() = 0;
    virtual void stop(Stop reason) = 0;
    virtual void hide(bool hidden) = 0;
    [[nodiscard]] virtual std::expected<void, SendError> send(const nearby::NearbyMessage& message,
                                                              const core::Bytes& to) = 0;
    virtual void block(const nearby::NearbyLookPerson& person) = 0;
    // When the running run ends.
    virtual std::optional<core::Date> deadline() const = 0;
};

// What a run tells the look-around glue, on the main thread.
class LookRunListener {
public:
    virtual ~LookRunListener();

    // Whether a stranger's raw weekly look key is withdrawn.
    virtual bool isRevoked(std::span<const std::uint8_t> weekly) const = 0;
    virtual void peopleChanged(const std::vector<nearby::NearbyLookPerson>& people) = 0;
    virtual void event(const nearby::NearbyLookPerson& person, const LookEvent& event) = 0;
    // The whole blocklist, to be stored.
    virtual void blocklistChanged(const nearby::NearbyLookBlocklist& blocklist) = 0;
    virtual void stopped(LookRun::Stop reason) = 0;
};

// Makes the run of one start; none when the setup is refused.
using LookRunMaker = std::function<std::shared_ptr<LookRun>(LookRun::Setup setup)>;

} // namespace kobble::app
