#include "platform/signals/system/readers/PulseMicrophone.hpp"

namespace kobble::platform {

PulseMicrophone::PulseMicrophone(sound::Module module) : module_(module()) {
    if (module_) watch_ = module_->watchMicrophone();
}

PulseMicrophone::~PulseMicrophone() {
    if (watch_) module_->stopWatching(watch_);
}

int PulseMicrophone::state() const { return watch_ ? module_->microphoneState(watch_) : sound::microphoneFailed; }

std::optional<bool> PulseMicrophone::inUse() const {
    const int state = this->state();
    if (state < 0) return std::nullopt;
    return state == 1;
}

bool PulseMicrophone::failed() const { return state() == sound::microphoneFailed; }

} // namespace kobble::platform
