#pragma once

#include "scene/views/kit/Observers.hpp"

namespace kobble::scene {

// Whether a drag is over one pet's drop target; the stage's drag handling writes it.
class DropTargetModel {
public:
    explicit DropTargetModel(bool over = false) : over_(over) {}
    bool over() const { return over_; }
    void setOver(bool over) { observers_.assign(over_, over); }
    Observers& observers() { return observers_; }

private:
    bool over_;
    Observers observers_;
};

} // namespace kobble::scene
