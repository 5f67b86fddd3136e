/*
 * Holds one weight per verdict, readable by field or by `CaseVerdict`, along with their total.
 */
#pragma once

#include "brain/mind/reports/CaseAnswers.hpp"

namespace kobble::brain {

// The weight of each verdict of a hearing; never stored.
struct VerdictOdds {
    double dismissed = 0;
    double warning = 0;
    double timeOut = 0;
    double settled = 0;
    double backfired = 0;

    constexpr double operator[](CaseVerdict verdict) const {
        switch (verdict) {
        case CaseVerdict::dismissed: return dismissed;
        case CaseVerdict::warning: return warning;
        case CaseVerdict::timeOut: return timeOut;
        case CaseVerdict::settled: return settled;
        case CaseVerdict::backfired: return backfired;
        }
        return 0;
    }
    // Nothing here scales the weights to add up to 1, so a share needs this total: weights 1 and 3
    // give 4, making the second 3/4. With all defaults it is 0, which can't be divided by.
    constexpr double sum() const { return dismissed + warning + timeOut + settled + backfired; }

    bool operator==(const VerdictOdds&) const = default;
};

} // namespace kobble::brain
