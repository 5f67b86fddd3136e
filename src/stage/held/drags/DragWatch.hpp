#pragma once

#include "core/Uuid.hpp"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::stage {

// How a drag from another program is told apart from a press: by what the drag offers (the
// normal way), or by the pointer moving alone.
enum class DragProbing { types, none };

// Where the watch reads the desktop, and nowhere else.
class DragSource {
public:
    virtual ~DragSource() = default;
    // The mouse buttons held down now; bit 0 is the left one.
    virtual unsigned buttons() const = 0;
    // Grows whenever a program starts a drag (takes the drag selection).
    virtual std::int64_t changeCount() const = 0;
    // What the current drag offers, by MIME type and selection target name.
    virtual std::vector<std::string> types() const = 0;
};

// Whether the left button's press has become a drag of something a pet can hold. Runs on every
// pointer tick and keeps no time.
struct DragWatch {
    enum class Phase { idle, pressed, dragging, other };

    Phase phase = Phase::idle;
    // The drag count while the button was up, or at the first tick that saw it down.
    std::optional<std::int64_t> baseline;

    bool operator==(const DragWatch&) const = default;

    // The ten offers a pet can hold: files, links, texts and pictures.
    static const std::set<std::string>& heldTypes();
    static bool canHold(const std::vector<std::string>& types);

    // One step with the left button and whether the pointer moved more than a few points since
    // the press; true when targets should show. The offers are read once per drag at most.
    bool step(bool left, bool moved, DragProbing probing, const DragSource& source);
};

// Which pets get a drop target: those that may hold something, within reach of the pointer.
namespace drop_reach {

struct Candidate {
    core::Uuid id;
    QRectF rect; // where the pet and its held things are drawn, in stage points (y up)
    bool canHold = false;
    bool operator==(const Candidate&) const = default;
};

inline constexpr double movedBeyond = 6;  // points from the press before a press is a move
inline constexpr double keptFurther = 40; // a target shown stays this much further
inline constexpr double labelRow = 34;    // the "Hold this?" row above a target's ring

double reach(double petSize);
std::set<core::Uuid> targets(DragWatch::Phase phase, QPointF pointer, const std::vector<Candidate>& candidates,
                             const std::set<core::Uuid>& current, double petSize);

} // namespace drop_reach

// Where a drop target stands around a pet drawn in `pet` (y up): a ring 14 points beyond the pet
// (at least 104 square) under a label row, kept inside the screen.
QRectF dropTargetFrame(const QRectF& pet, const std::optional<QRectF>& screen);

} // namespace kobble::stage
