#pragma once

#include "scene/graph/Texture.hpp"
#include "scene/textures/PetPicture.hpp"

#include <QImage>
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>

namespace kobble::scene {

// How much the texture cache keeps at most: what ten pets on screen show (a household has ten at
// most). A pet shows one pose at a time in one mood, most of the day a walk of six frames in each
// facing, and turns to another pose now and then: 24 pictures keep its current pose and the last
// ones it showed, or a dance of 16 frames. A mood or a pose left longer ago is drawn again when it
// comes back. On a monitor at its points (about 11 KB a picture) that is under 3 MB, at twice
// its points (about 42 KB) 10 MB; the bytes bind only past about three times, where ten pets'
// walks in both facings still fit. Pictures are asked for as their drawing reads them (a mood a
// pose draws no face for is no picture of its own): over two simulated hours at twice its points,
// ten pets of one look walking, sitting, napping and grooming in every mood, with the pictures
// they were likely to show next drawn ahead between frames (`stage::PicturesAhead`), showed 32
// pictures in 1.3 MB, each drawn once, and their frames drew 9 of them themselves
// (bench/stage_memory.cpp).
struct TextureLimits {
    static constexpr std::size_t petsOnScreen = 10;
    static constexpr std::size_t picturesPerPet = 24;
    std::size_t count = petsOnScreen * picturesPerPet;
    std::size_t bytes = 16u << 20;
};

// How a cache comes by a flipped picture: drawn like any other, or, when its drawing is the mirror
// of the unflipped one's (a pet's canvas is mirrored about its middle), mirrored from that one
// where it is held.
enum class Facings { drawn, mirrored };

// A picture at a size: the cache's key. It carries the hash of its look, taken once by whoever
// shows that look through many pictures; compared first, it sets most other pictures apart at once.
struct TextureKey {
    std::size_t lookHash = 0;
    PetPicture picture;
    double pointSize = 0;
    double scale = 1;

    friend bool operator==(const TextureKey&, const TextureKey&) = default;
};

// The drawn pictures of pets, each drawn once and kept as the part of its canvas that shows
// (`Texture::cut`). Entries are found by their whole key, so two pictures whose hashes collide
// stay apart. The least recently used entries go first when the count or the bytes pass their
// limits, so the pictures pets show now stay while old moods and poses make room. A picture that
// could not be drawn is not kept, so the next request tries again; one larger than the whole byte
// budget is handed out but not kept, and pushes nothing else out. Pictures may also be drawn ahead
// of their showing, between frames, so that the frame that shows one finds it held.
class TextureCache {
public:
    // Draws a picture at a point size and scale; none when it cannot.
    using Drawing = std::function<std::optional<QImage>(const PetPicture&, double pointSize, double scale)>;
    using KeyHash = std::function<std::size_t(const TextureKey&)>;

    explicit TextureCache(Drawing drawing, TextureLimits limits = {}, KeyHash hash = defaultHash,
                          Facings facings = Facings::drawn);

    // The picture; one without pixels when it cannot be drawn, or when nothing of it shows. Taken
    // by value: a picture built for the call becomes the key without a copy of its look.
    Texture texture(PetPicture picture, double pointSize, double scale);
    // The same, with the picture's look hashed beforehand (`lookHash`): a sprite asks for a picture
    // each time its frame turns, and its look seldom changes.
    Texture texture(PetPicture picture, std::size_t lookHash, double pointSize, double scale);
    // Draws and keeps the picture before it is asked for, as the newest; one held already only
    // counts as just used, so that what is drawn ahead next pushes others out before it. Neither
    // a hit nor a miss. Whether it made a picture (drawn, or mirrored from its other facing).
    bool drawAhead(PetPicture picture, std::size_t lookHash, double pointSize, double scale);
    void removeAll();

    const TextureLimits& limits() const { return limits_; }
    std::size_t count() const { return entries_.size(); }
    // Of the pixels kept.
    std::size_t bytes() const { return bytes_; }
    std::size_t hits() const { return hits_; }
    // The requests that found no picture held, each making one as it was asked for.
    std::size_t misses() const { return misses_; }
    std::size_t drawnAhead() const { return drawnAhead_; }
    // Of those, the ones a request found before they went.
    std::size_t aheadShown() const { return aheadShown_; }
    bool contains(const PetPicture& picture, double pointSize, double scale) const;

    static std::size_t lookHash(const render::PetLook& look);
    static std::size_t defaultHash(const TextureKey& key);

private:
    struct Hasher {
        KeyHash hash;
        std::size_t operator()(const TextureKey& key) const { return hash(key); }
    };
    struct Entry {
        Texture texture;
        std::size_t cost;
        std::list<const TextureKey*>::iterator used;
        bool ahead = false; // drawn ahead, and not asked for since
    };

    // Looks the key up, moving what it finds to the newest end.
    Entry* use(const TextureKey& key);
    // Keeps a picture made for the key as the newest, unless it is too large to keep.
    void keep(TextureKey key, const Texture& made, bool ahead);
    void evict();
    // The picture drawn anew and cut, or mirrored from its other facing when that is held; none
    // when it cannot be drawn.
    std::optional<Texture> make(const TextureKey& key);

    Drawing drawing_;
    TextureLimits limits_;
    Facings facings_;
    std::unordered_map<TextureKey, Entry, Hasher> entries_;
    std::list<const TextureKey*> order_; // least recently used first; keys live in the map's nodes
    std::size_t bytes_ = 0;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
    std::size_t drawnAhead_ = 0;
    std::size_t aheadShown_ = 0;
};

} // namespace kobble::scene
