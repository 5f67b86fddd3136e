#pragma once

#include "service/store/StoreRecords.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kobble::service::store {

// The requests dated from `from` up to `until` (not included), which a run took dated at most
// `ahead` past its own clock.
struct NonceGap {
    Millis from = 0;
    Millis until = 0;
    Millis ahead = 0;

    [[nodiscard]] bool holds(Millis at) const { return at >= from && at < until; }
};

// The nonces of the signed requests inside the window, in memory, and written down in batches: a
// request that only reads writes nothing of its own. A save writes every nonce taken since the last
// one, at most once each `kSaveEvery`, with the gap a run after a crash refuses: the dates of the
// requests that may be taken unsaved until the next save. Those are the dates of a clock a little
// behind (`kDatedBehind`), and of each clock off by more that came twice lately, each in a band of
// its own a few seconds wide: so a household whose clock is off costs no flushed write a request,
// and a crash loses only nonces the next run refuses by their dates until the window lets them go.
// A request dated outside every band is saved before it is answered, with everything taken since
// the last save.
class NonceMemory {
public:
    // The first 128 bits of the SHA-256 of the household and the nonce: the same in every run
    // and every build, and a request's nonce is the client's random 128 bits, so two of them meet
    // by chance alone.
    using Key = std::array<std::uint8_t, 16>;
    static constexpr Millis kSaveEvery = 2'000;
    // A client whose clock runs this little behind is kept to the next save.
    static constexpr Millis kDatedBehind = 5'000;
    // How long a clock off by more is remembered, and how many such clocks at once.
    static constexpr Millis kOffClockKept = 10'000;
    static constexpr std::size_t kMostOffClocks = 16;

    enum class Taken { refused, kept, toSave };

    // Refuses the requests dated in `refused`, which an earlier run may have taken without a trace,
    // for as long as the signing `window` lets any of them come.
    NonceMemory(std::vector<NonceGap> refused, Millis window) : refused_(std::move(refused)), window_(window) {}

    // `refused` when the household used the nonce already, or when the request is dated in the
    // gap; `toSave` when the nonce must be saved before the request is answered. The nonce is
    // kept until `keepUntil`, after which its request is too old to be taken.
    [[nodiscard]] Taken use(std::string_view household, std::string_view nonce, Millis signedAt,
                            Millis keepUntil, Millis now);
    // Keeps a nonce an earlier run saved, until `keepUntil`.
    void keep(const Key& key, Millis keepUntil);
    [[nodiscard]] static Key keyOf(std::string_view household, std::string_view nonce);

    // The nonces taken since the last save, each with when it may go.
    [[nodiscard]] const std::vector<std::pair<Key, Millis>>& unsaved() const { return unsaved_; }
    // True when nonces wait and the last save is far enough back for another.
    [[nodiscard]] bool saveDue(Millis now) const;
    // What a run after a crash must refuse once every unsaved nonce is saved at `now`.
    [[nodiscard]] std::vector<NonceGap> gapAfterSave(Millis now) const;
    // Every unsaved nonce was saved at `now`, with the gap `gapAfterSave` gave.
    void saved(Millis now, std::vector<NonceGap> gap);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t first = 0;
            std::memcpy(&first, key.data(), sizeof first);
            return first;
        }
    };
    // A clock off by more than a little: the offsets of its requests' dates from the service's
    // clock, as far apart as a clock's whole seconds make them.
    struct OffClock {
        Millis lowest;
        Millis highest;
        int seen;
        Millis lastSeen;
    };
    bool add(const Key& key, Millis keepUntil);
    void forget(Millis now);
    void noteOffClock(Millis offset, Millis now);
    [[nodiscard]] bool refusing(const NonceGap& gap, Millis now) const { return gap.until + window_ > now; }

    std::vector<NonceGap> refused_;
    Millis window_;
    // The last save; the first nonce taken is saved at once.
    Millis savedAt_ = std::numeric_limits<Millis>::min() / 2;
    // The gap the last save wrote: requests dated in it are kept to the next save.
    std::vector<NonceGap> covered_;
    std::vector<OffClock> offClocks_;
    std::vector<std::pair<Key, Millis>> unsaved_;
    std::unordered_set<Key, KeyHash> seen_;
    // In the order they came: when each may go. One kept longer holds back those behind it a
    // little, which only keeps them longer.
    std::deque<std::pair<Millis, Key>> expiries_;
};

} // namespace kobble::service::store
