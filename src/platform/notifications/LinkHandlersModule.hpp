#pragma once

// Which program opens a link's scheme is asked only when the program opens one of its own links,
// so the program does not link gio (and the half dozen libraries it brings): a module of its own
// (src/platform/gio) is loaded with the first such link. This is all the two sides share.
namespace kobble::platform::links {

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    // Whether the desktop has a program for links of `scheme`.
    bool (*handled)(const char* scheme);
};

inline constexpr int entryVersion = 1;
inline constexpr const char* entrySymbol = "kobble_links_entry";

} // namespace kobble::platform::links

extern "C" const kobble::platform::links::Entry* kobble_links_entry();
