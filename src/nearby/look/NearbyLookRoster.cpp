#include "nearby/look/NearbyLookRoster.hpp"

#include "nearby/look/NearbyLookLimits.hpp"
#include "nearby/text/NearbyText.hpp"

#include <algorithm>

namespace kobble::nearby {

namespace {

bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::ranges::equal(a, b);
}

core::Bytes copy(std::span<const std::uint8_t> key) {
    return {key.begin(), key.end()};
}

} // namespace

NearbyLookRoster::NearbyLookRoster(core::Bytes own, std::optional<core::Bytes> ownWeekly,
                                   NearbyLookBlocklist blocklist)
    : blocklist_(std::move(blocklist)), own_(std::move(own)), ownWeekly_(std::move(ownWeekly)) {}

void NearbyLookRoster::setReservedNames(const std::vector<std::string>& names) {
    reserved_.clear();
    for (const std::string& name : names) {
        std::string fold = NearbyText::fold(name);
        if (!fold.empty()) reserved_.try_emplace(std::move(fold), name);
    }
    for (NearbyLookPerson& person : people_)
        person.resembles = resemblance(person);
}

std::expected<NearbyLookPerson, NearbyLookRoster::Refusal>
NearbyLookRoster::admit(const core::Bytes& key, const core::Bytes& weekly, const NearbyLook& look,
                        const NearbyLookCredential& credential, core::Date now) {
    if (auto refusal = isRefused(key, now)) return std::unexpected(*refusal);
    if (auto refusal = isRefusedWeekly(weekly, now)) return std::unexpected(*refusal);
    // A returning stranger's old entry goes, and their old nickname with it. The same run's key
    // again is the same person on a new connection: they keep what they revealed in this run.
    std::optional<NearbyLookPerson> same;
    std::erase_if(people_, [&](const NearbyLookPerson& person) {
        if (person.weekly != weekly && person.id != key) return false;
        if (person.id == key && person.weekly == weekly) {
            same = person;
        } else {
            folds_.erase(person.id);
            said_.erase(person.id);
        }
        return true;
    });
    if (!same) {
        folds_.erase(key);
        said_.erase(key);
    }
    people_.push_back({key, weekly, look, credential, std::nullopt, std::nullopt, std::nullopt});
    if (same) {
        people_.back().nick = same->nick;
        people_.back().friendName = same->friendName;
        people_.back().resembles = resemblance(people_.back());
    }
    return people_.back();
}

std::expected<NearbyLookPerson, NearbyLookRoster::Refusal>
NearbyLookRoster::reveal(std::span<const std::uint8_t> key, const std::string& nick) {
    const auto person = std::ranges::find_if(people_, [key](const auto& p) { return same(p.id, key); });
    if (person == people_.end()) return std::unexpected(Refusal::banned);
    if (blocklist_.isBlocked(nick, person->look)) return std::unexpected(Refusal::blocked);
    std::string fold = NearbyText::fold(nick);
    const auto alike = std::ranges::count_if(people_, [&](const NearbyLookPerson& other) {
        if (same(other.id, key) || !other.nick) return false;
        const auto folded = folds_.find(other.id);
        return folded != folds_.end() && (folded->second.sent == fold || folded->second.shown == fold);
    });
    person->nick = alike == 0 ? nick : nick + " (" + std::to_string(alike + 1) + ")";
    folds_[person->id] = {.sent = std::move(fold), .shown = NearbyText::fold(*person->nick)};
    said_[person->id] = nick;
    person->resembles = resemblance(*person);
    return *person;
}

bool NearbyLookRoster::recognise(std::span<const std::uint8_t> key, const std::string& friendName) {
    const auto person = std::ranges::find_if(people_, [key](const auto& p) { return same(p.id, key); });
    if (person == people_.end()) return false;
    person->friendName = friendName;
    person->resembles = resemblance(*person);
    return true;
}

// A friend proven by their pair key passes for nobody: they are shown by the name the friends list
// gives them, whatever nickname they chose.
std::optional<std::string> NearbyLookRoster::resemblance(const NearbyLookPerson& person) const {
    const auto fold = folds_.find(person.id);
    if (!person.nick || person.friendName || fold == folds_.end()) return std::nullopt;
    return reservedFor(fold->second.sent);
}

std::optional<NearbyLookRoster::Refusal> NearbyLookRoster::isRefused(std::span<const std::uint8_t> key,
                                                                     core::Date now) const {
    if (same(key, own_)) return Refusal::itself;
    if (isBanned(key, now)) return Refusal::banned;
    return std::nullopt;
}

std::optional<NearbyLookRoster::Refusal> NearbyLookRoster::isRefusedWeekly(std::span<const std::uint8_t> weekly,
                                                                           core::Date now) const {
    if (ownWeekly_ && same(weekly, *ownWeekly_)) return Refusal::itself;
    if (blocklist_.isBlocked(weekly)) return Refusal::blocked;
    if (isBanned(weekly, now)) return Refusal::banned;
    if (people_.size() < NearbyLookLimits::maxListed) return std::nullopt;
    if (std::ranges::any_of(people_, [weekly](const auto& p) { return same(p.weekly, weekly); }))
        return std::nullopt;
    return Refusal::full;
}

bool NearbyLookRoster::isTurnedAway(std::span<const std::uint8_t> key, core::Date now) const {
    return isRefused(key, now).has_value();
}

void NearbyLookRoster::ban(std::span<const std::uint8_t> key, core::Date until) {
    bans_.insert_or_assign(copy(key), until);
}

void NearbyLookRoster::remove(std::span<const std::uint8_t> key) {
    // Copied first: the key may be a listed person's own, which the erase frees.
    const core::Bytes id = copy(key);
    std::erase_if(people_, [&id](const NearbyLookPerson& person) { return person.id == id; });
    folds_.erase(id);
    said_.erase(id);
}

void NearbyLookRoster::removeAll() {
    people_.clear();
    folds_.clear();
    said_.clear();
}

void NearbyLookRoster::block(const NearbyLookPerson& person, core::Date now) {
    const auto said = said_.find(person.id);
    const std::optional<std::string> name = said != said_.end() ? std::optional(said->second) : person.nick;
    blocklist_.add(person.weekly, name, person.look, now);
    remove(person.id);
}

bool NearbyLookRoster::isBanned(std::span<const std::uint8_t> key, core::Date now) const {
    const auto ban = bans_.find(copy(key));
    return ban != bans_.end() && ban->second > now;
}

std::optional<std::string> NearbyLookRoster::reservedFor(const std::string& fold) const {
    const auto name = reserved_.find(fold);
    if (name == reserved_.end()) return std::nullopt;
    return name->second;
}

} // namespace kobble::nearby
