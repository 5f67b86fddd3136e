#pragma once

namespace kobble::stage {

// How far a visitor's body is squashed by its landing (below zero: flattened), and how fast that
// changes, per second.
struct OppSquash {
    double amount = 0;
    double velocity = 0;

    // Where it stands `seconds` later, springing back to none as a damped spring does, whatever
    // the length of the frame: stepped in slices short enough for the spring to stay stable, where
    // one step of a slow frame's tenth of a second would throw it further out with each frame.
    // Once near enough to none it is none; a step that is not above zero moves nothing.
    [[nodiscard]] OppSquash springBack(double seconds) const;
};

} // namespace kobble::stage
