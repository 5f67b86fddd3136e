// A police crew's string form, as a scene carries it in its "policeCrew" parameter.

#include "FuzzCheck.hpp"

#include "content/household/PoliceCrew.hpp"

// An input that doesn't decode ends the run at once; one that does is first checked as a crew and
// then sent through encoded() and decoded() again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const auto crew = content::PoliceCrew::decoded(fuzz::textOf(data, size));
    if (!crew) return 0;
    fuzz::require(!crew->officers.empty() && crew->officers.size() <= content::PoliceCrew::maxOfficers,
                  "a crew read back has one to eight officers");
    fuzz::require(crew->lead().has_value(), "a crew read back has a lead");
    for (const auto& member : crew->everyone()) fuzz::require(!member.title().empty(), "every member has a title");
    fuzz::require(crew->roles().size() <= 5, "at most three officers, a sergeant and a judge have roles");
    const std::string again = crew->encoded();
    fuzz::require(!again.empty(), "a crew read back writes again");
    // The round trip is demanded only up to maxEncodedBytes: a crew whose written form is longer
    // must still write something, but nothing is required of reading it back.
    if (again.size() <= content::PoliceCrew::maxEncodedBytes)
        fuzz::require(content::PoliceCrew::decoded(again) == crew, "a crew written reads back as itself");
    return 0;
}
