#pragma once

#include "nearby/handshake/NearbyHandshake.hpp"

#include <memory>

namespace kobble::nearby::NearbyHandshake::detail {

// Friend tags made one after another through one HMAC context. The answering side tries every
// friend in three slots; a one-shot HMAC looks the algorithm up and builds and frees its state
// every time, which costs more than the hashing. Here the algorithm is looked up once, each pair
// key is set up once, and its slots only start again from that keyed state.
class FriendTagger {
public:
    FriendTagger();
    ~FriendTagger();
    FriendTagger(const FriendTagger&) = delete;
    FriendTagger& operator=(const FriendTagger&) = delete;

    // The tags that follow are under this pair key.
    void use(const SymmetricKey& pairKey);
    Tag tag(const core::ed25519::PublicKey& initiator, const core::ed25519::PublicKey& responder,
            std::uint64_t slot, const core::crypto::x25519::PublicKey& ephemeral, const Nonce& nonce);

private:
    struct Context;
    std::unique_ptr<Context> context_;
    bool keyed_ = false;
};

} // namespace kobble::nearby::NearbyHandshake::detail
