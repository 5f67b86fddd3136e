#pragma once

#include "app/doors/Doors.hpp"
#include "app/held/HeldItem.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "signals/SignalEvent.hpp"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace kobble::app {

class LiveHeldItems;
class UniformDraw;

// Pets fetching the downloads and screenshots that arrive: a free pet catches the file thrown to
// it and holds it; while none can, the newest few wait a while for one. A download caught is
// claimed, so the downloads helper shows no card of its own for it. Main thread only.
class HeldFetches {
public:
    struct Arrival {
        std::string name;
        std::string path;
        HeldSource source = HeldSource::download;
        core::Date at;
        bool operator==(const Arrival&) const = default;
    };
    static constexpr std::size_t mostWaiting = 4;
    static constexpr double oldestArrival = 900; // seconds
    static constexpr double fetchedLife = 1800;  // seconds after the catch

    // All of them outlive this.
    HeldFetches(LiveHeldItems& held, const Doors& doors, const UniformDraw& draw);
    HeldFetches(const HeldFetches&) = delete;
    HeldFetches& operator=(const HeldFetches&) = delete;

    void arrived(const signals::SignalEvent& event);
    // Throws the waiting files to pets that have come free, and drops those waiting too long.
    void tick(core::Date now);
    // Whether the downloads helper's card of that key is spent on a caught file; once.
    bool takeClaim(const std::string& dedupeKey) { return claimed_.erase(dedupeKey) > 0; }
    const std::deque<Arrival>& waiting() const { return waiting_; }

private:
    // True when the arrival is dealt with: a pet caught it, or its file is gone.
    bool catchArrival(const Arrival& arrival, core::Date now);
    // Out, free to hold, not keeping apart, without a desk and not catching already.
    std::optional<core::Uuid> freeHolderPet();

    LiveHeldItems& held_;
    Doors doors_;
    const UniformDraw& draw_;
    std::deque<Arrival> waiting_;
    std::set<std::string> claimed_; // "dl-" and the path of downloads a pet caught
    std::set<core::Uuid> catching_; // pets a fetched file is flying to
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace kobble::app
