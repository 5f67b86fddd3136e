#pragma once

#include "app/age/AgeGate.hpp"
#include "ui/social/AgeGateModel.hpp"

#include <vector>

namespace kobble::ui::social {

// What the age question reads and does: the stored answer, answering, whether the household joined
// Friends and leaving it. Main thread only; each call reads anew. The social views fill it over
// the application model and its friends service (`ModelAgeGate`).
class AgeGateSurroundings {
public:
    virtual ~AgeGateSurroundings();

    virtual app::AgeGate::Status status() const = 0;
    // Stores a valid first answer; gives the status of the stored one.
    virtual app::AgeGate::Status answer(int birthMonth, int birthYear) = 0;
    // Whether this household had joined Friends: a display name and a friends identity.
    virtual bool joined() const = 0;
    // The birth years offered, newest first.
    virtual std::vector<int> years() const = 0;
    virtual void leave(AgeGateModel::Left done) = 0;
};

} // namespace kobble::ui::social
