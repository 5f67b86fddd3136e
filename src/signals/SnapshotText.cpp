#include "signals/SnapshotText.hpp"

#include "core/codec/Json.hpp"
#include "signals/SignalSnapshot.hpp"

KOBBLE_CODEC_DEFINE(kobble::signals::SignalSnapshot);

namespace kobble::signals {

bool SignalSnapshot::operator==(const SignalSnapshot&) const = default;

std::string describeSignals(const SignalSnapshot& snapshot, SignalKinds running) {
    std::string text = "Sources running for:";
    bool any = false;
    for (const auto kind : core::allCases<SignalKind>()) {
        if (!running.contains(kind)) continue;
        text += (any ? ", " : " ") + std::string(core::enumId(kind));
        any = true;
    }
    if (!any) text += " none";
    text += '\n';
    text += core::encodeValue<SignalSnapshot, core::Json>(snapshot).dump(2, ' ', false,
                                                                        core::Json::error_handler_t::replace);
    text += '\n';
    return text;
}

} // namespace kobble::signals
