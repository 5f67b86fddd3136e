#include "deliveries/inbox/DeliveryInboxReader.hpp"

#include "deliveries/envelope/DeliveryEnvelope.hpp"
#include "deliveries/inbox/JsonScan.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kobble::deliveries {
namespace {

constexpr std::uint8_t kUnknown = 0xff;
// As deep as the record codec reads anything; only a skipped value can come near it.
constexpr int kMaxDepth = 256;

constexpr std::array<std::string_view, 5> kInboxKeys = {"items", "seen", "plays", "met", "consumedPrekeys"};
enum InboxKey : std::uint8_t { kItems, kSeen, kPlays, kMet, kPrekeys };
constexpr std::uint32_t kRequiredInboxKeys = (1u << kItems) | (1u << kSeen) | (1u << kPlays) | (1u << kMet);

constexpr std::array<std::string_view, 8> kItemKeys = {"id",       "from",          "fromName", "envelope",
                                                       "received", "playableUntil", "played",   "offered"};
enum ItemKey : std::uint8_t {
    kId,
    kFrom,
    kFromName,
    kEnvelope,
    kReceived,
    kPlayableUntil,
    kPlayed,
    kOffered
};

constexpr std::array<std::string_view, 2> kPlayKeys = {"from", "at"};
enum PlayKey : std::uint8_t { kPlayFrom, kAt };

constexpr std::uint32_t allOf(std::size_t count) {
    return (1u << count) - 1;
}

// The object or array whose members arrive next.
enum class Where : std::uint8_t { start, inbox, items, item, seen, plays, play, met, prekeys, done };

// A value that is neither an object nor an array, as the walk hands it over.
struct Scalar {
    enum class Kind : std::uint8_t { null, boolean, number, text };
    Kind kind;
    bool flag = false;
    double number = 0;
    const std::string* text = nullptr;
};

std::optional<core::Date> dateOf(const Scalar& value) {
    // As the record codec reads dates: only those a save can write again.
    if (value.kind != Scalar::Kind::number || !core::isStorable(core::Date{value.number})) return std::nullopt;
    return core::Date{value.number};
}

bool assignText(const Scalar& value, std::string& out) {
    if (value.kind != Scalar::Kind::text) return false;
    out = *value.text; // a copy holds exactly its bytes; the parser's buffer has grown by doubling
    return true;
}

bool assignDate(const Scalar& value, core::Date& out) {
    const auto date = dateOf(value);
    if (date) out = *date;
    return date.has_value();
}

bool assignFlag(const Scalar& value, bool& out) {
    if (value.kind != Scalar::Kind::boolean) return false;
    out = value.flag;
    return true;
}

// The walk's events, taken straight into the record. Members of unknown keys are skipped
// whatever they hold, as a tree-walking decoder would leave them unread.
class InboxEvents final : public JsonEvents {
public:
    bool null() override { return scalar({.kind = Scalar::Kind::null}); }
    bool boolean(bool flag) override { return scalar({.kind = Scalar::Kind::boolean, .flag = flag}); }
    bool number(double n) override { return scalar({.kind = Scalar::Kind::number, .number = n}); }
    bool string(const std::string& text) override {
        return scalar({.kind = Scalar::Kind::text, .text = &text});
    }

    bool key(const std::string& key) override {
        if (skipping_ > 0) return true;
        switch (where_) {
        case Where::inbox:
            return name(kInboxKeys, key, inboxNamed_);
        case Where::item:
            return name(kItemKeys, key, memberNamed_);
        case Where::play:
            return name(kPlayKeys, key, memberNamed_);
        case Where::seen:
        case Where::prekeys:
            mapKey_ = key;
            return true;
        default:
            return false;
        }
    }

    bool startObject() override {
        if (!deeper()) return false;
        if (skipping_ > 0) return true;
        switch (where_) {
        case Where::start:
            return enter(Where::inbox);
        case Where::inbox:
            if (key_ == kSeen) return enter(Where::seen);
            if (key_ == kPrekeys) {
                prekeysPresent_ = true;
                return enter(Where::prekeys);
            }
            return skipUnknown();
        case Where::items:
            if (itemsRead_ == DeliveryInbox::maxItems) return false;
            item_ = {};
            memberNamed_ = 0;
            return enter(Where::item);
        case Where::plays:
            if (inbox_.plays.size() == DeliveryInbox::maxPlays) return false;
            play_ = {};
            memberNamed_ = 0;
            return enter(Where::play);
        case Where::item:
        case Where::play:
            return skipUnknown();
        default:
            return false;
        }
    }

    bool endObject() override {
        if (shallower()) return true;
        switch (where_) {
        case Where::item:
            return endItem();
        case Where::play:
            if (memberNamed_ != allOf(kPlayKeys.size())) return false;
            inbox_.plays.push_back(std::move(play_));
            return enter(Where::plays);
        case Where::seen:
        case Where::prekeys:
            return enter(Where::inbox);
        case Where::inbox:
            return (inboxNamed_ & kRequiredInboxKeys) == kRequiredInboxKeys && enter(Where::done);
        default:
            return false;
        }
    }

    bool startArray() override {
        if (!deeper()) return false;
        if (skipping_ > 0) return true;
        if (where_ == Where::inbox) {
            if (key_ == kItems) return enter(Where::items);
            if (key_ == kPlays) return enter(Where::plays);
            if (key_ == kMet) return enter(Where::met);
        }
        if (where_ == Where::inbox || where_ == Where::item || where_ == Where::play) return skipUnknown();
        return false;
    }

    bool endArray() override {
        if (shallower()) return true;
        return enter(Where::inbox); // the items, the plays or met ended
    }

    // The record read, its maps and set sorted; none when a map repeats a key or met holds too many.
    std::optional<DeliveryInbox> inbox() && {
        if (where_ != Where::done) return std::nullopt;
        auto seen = FlatStringMap<core::Date>::ofUnique(std::move(seen_));
        if (!seen) return std::nullopt;
        inbox_.seen = std::move(*seen);
        if (prekeysPresent_) {
            auto prekeys = FlatStringMap<std::string>::ofUnique(std::move(prekeys_));
            if (!prekeys) return std::nullopt;
            inbox_.consumedPrekeys = std::move(*prekeys);
        }
        // Repeats in the array count once, as they do in the set.
        inbox_.met = FlatStringSet::of(std::move(met_));
        if (inbox_.met.size() > DeliveryInbox::maxMet) return std::nullopt;
        inbox_.items.shrink_to_fit();
        inbox_.plays.shrink_to_fit();
        return std::move(inbox_);
    }

private:
    bool enter(Where where) {
        where_ = where;
        return true;
    }

    // One level into an object or array; within a skipped value that is all that happens.
    bool deeper() {
        ++depth_;
        if (skipping_ > 0) ++skipping_;
        return depth_ <= kMaxDepth;
    }
    // One level out; true while that stays within a skipped value.
    bool shallower() {
        --depth_;
        if (skipping_ == 0) return false;
        --skipping_;
        return true;
    }

    // An object or array is skipped whole only as the value of a key this reader does not know.
    bool skipUnknown() {
        if (key_ != kUnknown) return false;
        skipping_ = 1;
        return true;
    }

    template <std::size_t N>
    bool name(const std::array<std::string_view, N>& keys, std::string_view key, std::uint32_t& named) {
        key_ = kUnknown;
        for (std::size_t i = 0; i < N; ++i) {
            if (keys[i] == key) key_ = static_cast<std::uint8_t>(i);
        }
        if (key_ == kUnknown) return true;
        const std::uint32_t bit = 1u << key_;
        if ((named & bit) != 0) return false;
        named |= bit;
        return true;
    }

    bool scalar(const Scalar& value) {
        if (skipping_ > 0) return true;
        switch (where_) {
        // Every member of the inbox is an array or an object; the prekey table may be null (absent).
        case Where::inbox:
            return key_ == kUnknown || (key_ == kPrekeys && value.kind == Scalar::Kind::null);
        case Where::item:
            return itemMember(value);
        case Where::play:
            return playMember(value);
        case Where::seen: {
            const auto at = dateOf(value);
            if (!at || seen_.size() == DeliveryInbox::maxSeen) return false;
            seen_.emplace_back(std::move(mapKey_), *at);
            return true;
        }
        case Where::prekeys:
            if (value.kind != Scalar::Kind::text || prekeys_.size() == DeliveryInbox::maxConsumedPrekeys)
                return false;
            prekeys_.emplace_back(std::move(mapKey_), *value.text);
            return true;
        case Where::met:
            if (value.kind != Scalar::Kind::text) return false;
            met_.push_back(*value.text);
            return true;
        default:
            return false; // a bare value, or an item or play that is no object
        }
    }

    bool itemMember(const Scalar& value) {
        switch (key_) {
        case kId: {
            const auto id = value.kind == Scalar::Kind::text ? core::Uuid::parse(*value.text) : std::nullopt;
            if (id) item_.id = *id;
            return id.has_value();
        }
        case kFrom:
            return assignText(value, item_.from);
        case kFromName:
            return assignText(value, item_.fromName);
        case kEnvelope:
            return assignText(value, item_.envelope);
        case kReceived:
            return assignDate(value, item_.received);
        case kPlayableUntil:
            return assignDate(value, item_.playableUntil);
        case kPlayed:
            return assignFlag(value, item_.played);
        case kOffered:
            return assignFlag(value, item_.offered);
        default:
            return true;
        }
    }

    bool playMember(const Scalar& value) {
        switch (key_) {
        case kPlayFrom:
            return assignText(value, play_.from);
        case kAt:
            return assignDate(value, play_.at);
        default:
            return true;
        }
    }

    // An item counts against the bound whether or not its envelope still reads.
    bool endItem() {
        if (memberNamed_ != allOf(kItemKeys.size())) return false;
        ++itemsRead_;
        if (DeliveryEnvelope::read(item_.envelope)) inbox_.items.push_back(std::move(item_));
        return enter(Where::items);
    }

    Where where_ = Where::start;
    int depth_ = 0;
    int skipping_ = 0;            // the depth within a skipped value
    std::uint8_t key_ = kUnknown; // the key of the member that arrives next
    std::uint32_t inboxNamed_ = 0;
    std::uint32_t memberNamed_ = 0; // of the item or play being read
    bool prekeysPresent_ = false;
    std::size_t itemsRead_ = 0;
    DeliveryInbox::Item item_;
    DeliveryInbox::Play play_;
    std::string mapKey_;
    std::vector<std::pair<std::string, core::Date>> seen_;
    std::vector<std::pair<std::string, std::string>> prekeys_;
    std::vector<std::string> met_;
    DeliveryInbox inbox_;
};

} // namespace

std::optional<DeliveryInbox> readInboxText(std::string_view text) {
    InboxEvents events;
    if (!scanJson(text, events)) return std::nullopt;
    return std::move(events).inbox();
}

} // namespace kobble::deliveries
