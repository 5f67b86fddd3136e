#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// The kinds of moment a pet remembers.
enum class MemoryKind {
    sideTaken, fight, heist, pettedALot, movedIn, cameHome, brb, treat, sprayed, thrown,
    eventPick, makeUp, peacemaker, crush, napPile, stray, jealous, coldShoulder, rare, checkIn,
    prank, rehearsal, visit, talk, learned, groupHang, beef, waited, gift, movedOut,
    staredown, match, opp, chat, sellout, crew, show, project, territory, rescue,
    cooledOff, gossip, truce, borrow, caseFile, phone, tax, bystander, farewell,
};

// How much a new memory of this kind matters, 0.3 ... 1.0.
double startSalience(MemoryKind kind);
// Moving in and coming home are never faded or forgotten.
bool neverDecays(MemoryKind kind);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::MemoryKind> {
    static constexpr std::array<std::string_view, 49> ids{
        "sideTaken", "fight", "heist", "pettedALot", "movedIn", "cameHome", "brb", "treat", "sprayed",
        "thrown", "eventPick", "makeUp", "peacemaker", "crush", "napPile", "stray", "jealous", "coldShoulder",
        "rare", "checkIn", "prank", "rehearsal", "visit", "talk", "learned", "groupHang", "beef", "waited",
        "gift", "movedOut", "staredown", "match", "opp", "chat", "sellout", "crew", "show", "project",
        "territory", "rescue", "cooledOff", "gossip", "truce", "borrow", "caseFile", "phone", "tax",
        "bystander", "farewell",
    };
};
