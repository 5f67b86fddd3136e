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

// The requests dated from `from` up to `until` (not included).
struct NonceGap {
    Millis from = 0;
    Millis until = 0;

    [[nodiscard]] bool holds(Millis at) const { return at >= from && at < until; }
};

// The nonces of the signed requests inside the window, in memory, and written down in batches: a
// request that only reads writes nothing of its own. A save writes every nonce taken since the last
// one, at most once each `kSaveEvery`. Between two saves a crash loses only the nonces of requests
// dated from shortly before the last save (`kDatedBehind`) up to the next save's time: the gap a
// run after the crash refuses. A request dated earlier, or ahead of the clock, is saved before it is
// answered, with everything taken since the last save.
class NonceMemory {
public:
    // The first 128 bits of the SHA-256 of the household and the nonce: the same in every run
    // and every build, and a request's nonce is the client's random 128 bits, so two of them meet
    // by chance alone.
    using Key = std::array<std::uint8_t, 16>;
    static constexpr Millis kSaveEvery = 2'000;
    // A client whose clock runs this little behind is kept to the next save.
    static constexpr Millis kDatedBehind = 5'000;

    enum class Taken { refused, kept, toSave };

    // Refuses the requests dated in `refused`, which an earlier run may have taken without a trace,
    // for as long as the signing `window` lets any of them come.
    NonceMemory(NonceGap refused, Millis window) : refused_(refused), window_(window) {}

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
    [[nodiscard]] NonceGap gapAfterSave(Millis now) const;
    // Every unsaved nonce was saved at `now`.
    void saved(Millis now);
    // What a run after a crash must refuse while nothing was taken since this memory began.
    [[nodiscard]] NonceGap refused() const { return refused_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t first = 0;
            std::memcpy(&first, key.data(), sizeof first);
            return first;
        }
    };
    bool add(const Key& key, Millis keepUntil);
    void forget(Millis now);
    [[nodiscard]] bool refusing(Millis now) const { return refused_.until + window_ > now; }

    NonceGap refused_;
    Millis window_;
    // The last save; the first nonce taken is saved at once.
    Millis savedAt_ = std::numeric_limits<Millis>::min() / 2;
    // Requests dated before this are saved before they are answered.
    Millis keptFrom_ = std::numeric_limits<Millis>::max();
    std::vector<std::pair<Key, Millis>> unsaved_;
    std::unordered_set<Key, KeyHash> seen_;
    // In the order they came: when each may go. One kept longer holds back those behind it a
    // little, which only keeps them longer.
    std::deque<std::pair<Millis, Key>> expiries_;
};

} // namespace kobble::service::store
