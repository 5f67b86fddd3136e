#include "brain/household/MemoryKind.hpp"

namespace kobble::brain {

double startSalience(MemoryKind kind) {
    using enum MemoryKind;
    switch (kind) {
    case movedIn:
    case cameHome:
        return 1.0;
    case movedOut:
        return 0.9;
    case sideTaken:
        return 0.8;
    case eventPick:
    case rescue:
        return 0.7;
    case fight:
    case heist:
        return 0.6;
    case sprayed:
    case thrown:
    case beef:
    case project:
    case farewell:
        return 0.5;
    case makeUp:
    case peacemaker:
    case crush:
    case jealous:
    case coldShoulder:
    case waited:
    case gift:
    case caseFile:
    case phone:
    case tax:
        return 0.4;
    default:
        return 0.3;
    }
}

bool neverDecays(MemoryKind kind) {
    return kind == MemoryKind::movedIn || kind == MemoryKind::cameHome;
}

} // namespace kobble::brain
