#include "nearby/service/NearbyService.hpp"

namespace kobble::nearby {

std::expected<std::string, NearbyError> NearbyService::joinRoom(std::string_view code) {
    auto canonical = NearbyRoom::normalize(code);
    if (!canonical) return std::unexpected(NearbyError::wrongRoom);
    // The derivation takes a fifth of a second: it runs on the worker, and only the latest join
    // counts when its key comes back.
    const std::uint64_t join = ++joinNumber_;
    auto derived = std::make_shared<std::optional<SymmetricKey>>();
    platform_.worker->run([derived, typed = *canonical] { *derived = NearbyRoom::key(typed); },
                          [weak = weak_from_this(), join, derived, typed = *canonical] {
                              const auto self = weak.lock();
                              if (!self || self->joinNumber_ != join) return;
                              if (!*derived) {
                                  if (const auto told = self->listener_)
                                      told->roomJoined(std::unexpected(NearbyError::wrongRoom));
                                  return;
                              }
                              self->enterRoom(typed, **derived);
                          });
    return *canonical;
}

void NearbyService::enterRoom(std::string code, SymmetricKey key) {
    // Joining the room one is in starts its hour again, and its sessions with it.
    leaveRoom();
    room_ = Room{.code = std::move(code), .key = key, .until = now().adding(NearbyRoom::lifetime)};
    if (running_) (void)advertise();
    found();
    if (const auto told = listener_) told->roomJoined(room_->code);
}

void NearbyService::leaveRoom() {
    const auto held = shared_from_this();
    // A join still deriving its key is given up too.
    ++joinNumber_;
    if (!room_) return;
    room_.reset();
    closeWhere([](const NearbySession& session) { return session.context() && session.context()->roomKey(); });
    if (running_) (void)advertise();
    publishPeers();
}

} // namespace kobble::nearby
