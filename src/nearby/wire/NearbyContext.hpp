#pragma once

#include "nearby/wire/NearbyWire.hpp"

#include <variant>

namespace kobble::nearby {

// What a connection's handshake proved: both sides know the key of one room, they are friends
// sharing a pair key, or two strangers meet in look-around.
class NearbyContext {
public:
    static NearbyContext room(const SymmetricKey& key) { return NearbyContext{Room{key}}; }
    static NearbyContext friends() { return NearbyContext{Friends{}}; }
    static NearbyContext look() { return NearbyContext{Look{}}; }

    // The room key, or null for friends and look-around.
    const SymmetricKey* roomKey() const {
        const Room* room = std::get_if<Room>(&value_);
        return room ? &room->key : nullptr;
    }
    bool isFriends() const { return std::holds_alternative<Friends>(value_); }
    bool isLook() const { return std::holds_alternative<Look>(value_); }

    // The same case, and for rooms the same key bytes.
    bool operator==(const NearbyContext&) const = default;

private:
    struct Room {
        SymmetricKey key;
        bool operator==(const Room&) const = default;
    };
    struct Friends {
        bool operator==(const Friends&) const = default;
    };
    struct Look {
        bool operator==(const Look&) const = default;
    };

    explicit NearbyContext(std::variant<Room, Friends, Look> value) : value_(value) {}

    std::variant<Room, Friends, Look> value_;
};

} // namespace kobble::nearby
