#include "stage/desktop/Later.hpp"

namespace kobble::stage {

void Later::after(double seconds, std::function<void()> body) const {
    (void)clock_.after(seconds, guarded(std::move(body))); // never taken back: a late call does nothing
}

} // namespace kobble::stage
