#pragma once

#include "platform/signals/weather/HttpTransport.hpp"
#include "signals/web/ParcelAnswer.hpp"
#include "signals/web/TrackedParcel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace kobble::platform {

// How one parcel is looked up. Never fails: every failure is the answer "unavailable".
class ParcelLookup {
public:
    using Done = std::function<void(signals::ParcelAnswer)>;
    virtual ~ParcelLookup() = default;
    // `done` runs once, later, on the lookup's own thread.
    virtual void answer(const signals::TrackedParcel& parcel, const std::string& endpoint, Done done) = 0;
};

// Asks the parcel service with one GET per parcel: the number, and the carrier when there is one.
class ServerParcelLookup final : public ParcelLookup {
public:
    explicit ServerParcelLookup(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}
    void answer(const signals::TrackedParcel& parcel, const std::string& endpoint, Done done) override;

private:
    std::shared_ptr<HttpTransport> transport_;
};

} // namespace kobble::platform
