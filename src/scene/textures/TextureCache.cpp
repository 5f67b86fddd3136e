/*
 * Looks pictures up by key, makes the ones not held and drops the least recently used. A request
 * passes through use, then on a miss through make and keep, which evicts. The map owns keys and
 * textures, while the order list points at those keys and each entry remembers its place in the
 * list, so the two must change together.
 */
#include "scene/textures/TextureCache.hpp"

#include "core/codec/RecordHash.hpp"

#include <bit>
#include <cstdint>
#include <utility>

namespace kobble::scene {

TextureCache::TextureCache(Drawing drawing, TextureLimits limits, KeyHash hash, Facings facings)
    : drawing_(std::move(drawing)), limits_(limits), facings_(facings), entries_(0, Hasher{std::move(hash)}) {}

namespace {

// A size's bits, far cheaper than `std::hash<double>`; equal sizes hash alike, 0 and -0 too.
std::size_t sizeHash(double size) { return size == 0 ? 0 : std::bit_cast<std::uint64_t>(size); }

} // namespace

std::size_t TextureCache::lookHash(const render::PetLook& look) { return core::hashValue(look); }

std::size_t TextureCache::defaultHash(const TextureKey& key) {
    const PetPicture& p = key.picture;
    // Starts from the look's hash already in the key, so a lookup does not walk the look again.
    std::size_t seed = key.lookHash;
    // By value, not by name: a picture is looked up whenever a pet's frame turns.
    core::hashCombine(seed, static_cast<std::size_t>(p.pose));
    core::hashCombine(seed, static_cast<std::size_t>(p.mood));
    core::hashInto(seed, p.frame);
    core::hashInto(seed, p.flipped);
    core::hashInto(seed, p.silhouette);
    core::hashInto(seed, p.box);
    core::hashCombine(seed, sizeHash(key.pointSize));
    core::hashCombine(seed, sizeHash(key.scale));
    return seed;
}

bool TextureCache::contains(const PetPicture& picture, double pointSize, double scale) const {
    // Neither counts as a hit or miss nor renews the entry.
    return entries_.contains(TextureKey{lookHash(picture.look), picture, pointSize, scale});
}

Texture TextureCache::texture(PetPicture picture, double pointSize, double scale) {
    // Taken in its own statement because the next one moves the picture away.
    const std::size_t hash = lookHash(picture.look);
    return texture(std::move(picture), hash, pointSize, scale);
}

Texture TextureCache::texture(PetPicture picture, std::size_t lookHash, double pointSize, double scale) {
    TextureKey key{lookHash, std::move(picture), pointSize, scale};
    if (Entry* found = use(key)) {
        ++hits_;
        // Clearing the flag counts a picture drawn ahead once, however often it is shown later.
        if (std::exchange(found->ahead, false)) ++aheadShown_;
        return found->texture;
    }
    ++misses_;
    auto made = make(key);
    if (!made) return {};
    keep(std::move(key), *made, false);
    return *made;
}

bool TextureCache::drawAhead(PetPicture picture, std::size_t lookHash, double pointSize, double scale) {
    TextureKey key{lookHash, std::move(picture), pointSize, scale};
    if (use(key)) return false;
    auto made = make(key);
    if (!made) return false;
    ++drawnAhead_;
    keep(std::move(key), *made, true);
    return true;
}

TextureCache::Entry* TextureCache::use(const TextureKey& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    // Splicing relinks the list node in place, so the iterator stored in the entry stays valid.
    order_.splice(order_.end(), order_, found->second.used);
    return &found->second;
}

void TextureCache::keep(TextureKey key, const Texture& made, bool ahead) {
    const auto cost = static_cast<std::size_t>(made.pixels().sizeInBytes());
    // Without this check, evict would empty the whole cache to make room for a picture that can
    // never fit.
    if (cost > limits_.bytes || limits_.count == 0) return;
    // Callers come here only after use found nothing; a key already present would get a second
    // place in the order and have its bytes counted twice.
    const auto [it, inserted] = entries_.emplace(std::move(key), Entry{made, cost, {}, ahead});
    // The map's nodes do not move on a rehash, so this key pointer holds until its entry is
    // erased.
    it->second.used = order_.insert(order_.end(), &it->first);
    bytes_ += cost;
    evict();
}

std::optional<Texture> TextureCache::make(const TextureKey& key) {
    // A box is never mirrored.
    if (facings_ == Facings::mirrored && !key.picture.box) {
        TextureKey other = key;
        other.picture.flipped = !other.picture.flipped;
        // Found directly rather than through use, so the other facing is not renewed by lending
        // its pixels.
        if (const auto found = entries_.find(other); found != entries_.end()) return found->second.texture.mirrored();
    }
    auto drawn = drawing_(key.picture, key.pointSize, key.scale);
    if (!drawn || drawn->isNull()) return std::nullopt;
    return Texture::cut(std::move(*drawn));
}

void TextureCache::evict() {
    // The newest entry fits the limits by itself, so the loop stops before reaching it: with a
    // count limit of 240, a 241st picture pushes out one.
    while (!order_.empty() && (order_.size() > limits_.count || bytes_ > limits_.bytes)) {
        const auto oldest = entries_.find(*order_.front());
        order_.pop_front();
        bytes_ -= oldest->second.cost;
        // Erased last, since the key the list pointed to and the cost just subtracted live in this
        // entry.
        entries_.erase(oldest);
    }
}

void TextureCache::removeAll() {
    // The hit, miss and drawn-ahead counters carry on across a clearing.
    entries_.clear();
    order_.clear();
    bytes_ = 0;
}

} // namespace kobble::scene
