/*
 * Sorts what a peer sent. A delivery envelope goes straight to the surroundings and ends there.
 * Other messages become LAN notes if they have something to show, and a friend's written note is
 * also recorded in that friend's thread. A new LAN note then calls for a courier.
 */
#include "app/nearby/LiveNearby.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/codec/EnumIds.hpp"

#include <type_traits>

namespace kobble::app {

namespace {

// How a LAN note keeps what was said; none for what never shows as a note.
std::optional<NearbySaid> saidOf(const nearby::NearbyMessage& message) {
    using M = nearby::NearbyMessage;
    // The branch is chosen by type while compiling. A preset is kept as its id, not as display
    // text, and an invite keeps its room code as the text; waves and treats need only their kind.
    return std::visit(
        [](const auto& said) -> std::optional<NearbySaid> {
            using T = std::decay_t<decltype(said)>;
            if constexpr (std::is_same_v<T, M::Preset>)
                return NearbySaid{.kind = NearbySaid::Kind::preset,
                                  .text = std::string(core::enumId(said.preset))};
            else if constexpr (std::is_same_v<T, M::Note>)
                return NearbySaid{.kind = NearbySaid::Kind::note, .text = said.text};
            else if constexpr (std::is_same_v<T, M::Invite>)
                return NearbySaid{.kind = NearbySaid::Kind::invite, .text = said.code};
            else if constexpr (std::is_same_v<T, M::Wave>)
                return NearbySaid{.kind = NearbySaid::Kind::wave};
            else if constexpr (std::is_same_v<T, M::Treat>)
                return NearbySaid{.kind = NearbySaid::Kind::treat};
            else
                return std::nullopt;
        },
        message.value);
}

} // namespace

void LiveNearby::received(const NearbyPeer& from, const nearby::NearbyMessage& message) {
    if (const auto* delivery = std::get_if<nearby::NearbyMessage::Delivery>(&message.value)) {
        surroundings_->receiveDelivery(delivery->envelope, from);
        return;
    }
    if (const auto* note = std::get_if<nearby::NearbyMessage::Note>(&message.value); note && from.isFriend) {
        // A peer flagged as friend whose key matches no accepted friend gets no thread record, but
        // the note still reaches LAN Mode's list below.
        if (const auto friendHome = friendOf(from.key))
            recordNote(persistence::NoteRecord::make(core::Uuid::random(), friendHome->id, false, note->text,
                                                     clock_.now(), persistence::NoteState::received));
    }
    addLanNote(message, from);
}

void LiveNearby::addLanNote(const nearby::NearbyMessage& message, const NearbyPeer& from) {
    auto said = saidOf(message);
    if (!said) return;
    NearbyNote note{.id = core::Uuid::random(), .said = std::move(*said), .at = clock_.now()};
    // The sender's details are copied, so the note can still name its pet and person after the
    // peer has left.
    note.from = {.pet = from.pet, .key = from.key, .name = from.name, .isFriend = from.isFriend};
    notes_.insert(notes_.begin(), std::move(note));
    // The newest is at the front, so the cut takes the oldest: a 31st note pushes out the first,
    // read or not.
    if (notes_.size() > notesKept) notes_.resize(notesKept);
    changed();
    // Comes after the insert, so the new note can be the one picked. If a courier is out or the
    // desktop is busy, the note waits.
    showNextCourier();
}

} // namespace kobble::app
