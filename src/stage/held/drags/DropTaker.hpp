#pragma once

#include "core/Uuid.hpp"

class QMimeData;

namespace kobble::stage {

// What takes another program's drops on the pets: the application's held things.
class DropTaker {
public:
    virtual ~DropTaker() = default;
    // Whether the pet may take something now.
    virtual bool canTake(const core::Uuid& pet) const = 0;
    // A drop on the pet: whether it took what was dropped.
    virtual bool take(const core::Uuid& pet, const QMimeData& data) = 0;
};

} // namespace kobble::stage
