// A sealed backup or export, opened with the password the user types.

#include "FuzzCheck.hpp"

#include "persistence/sealed/Sealed.hpp"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobble::persistence::Sealed;
    const std::span<const std::uint8_t> bytes(data, size);
    (void)Sealed::open(bytes, "a long password");
    return 0;
}
