#pragma once

class QMimeData;

namespace kobble::core {
class Uuid;
}

namespace kobble::platform {

// What takes other programs' drops on the pets.
class DropTaker {
public:
    virtual ~DropTaker() = default;
    // Whether the pet may take a drop now.
    virtual bool canTake(const core::Uuid& pet) const = 0;
    // Whether the pet took what was dropped on it.
    virtual bool take(const core::Uuid& pet, const QMimeData& data) = 0;
};

} // namespace kobble::platform
