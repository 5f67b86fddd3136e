// A `kobble:` link, as scripts, shell hooks and coding agents open them.

#include "FuzzCheck.hpp"

#include "helpers/links/ZidaLink.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)kobble::helpers::ZidaLink::parse(kobble::fuzz::textOf(data, size));
    return 0;
}
