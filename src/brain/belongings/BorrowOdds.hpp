#pragma once

// The chances of one borrow: the owner lends (`yes`), a lent thing comes back damaged, an undamaged
// one is kept for a while. The four outcomes' shares add up to 1.
namespace kobble::brain::belongings {

struct BorrowOdds {
    double yes = 0;
    double damaged = 0;
    double late = 0;

    double declined() const { return 1 - yes; }
    double fine() const { return yes * (1 - damaged) * (1 - late); }
    double damage() const { return yes * damaged; }
    double overdue() const { return yes * (1 - damaged) * late; }

    bool operator==(const BorrowOdds&) const = default;
};

} // namespace kobble::brain::belongings
