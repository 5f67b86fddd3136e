#pragma once

#include <string_view>

// Libraries that bring many more with them and that a desktop may never ask for are not linked
// into the program: each is a module built beside it, loaded with its first use and kept until the
// process ends (glib keeps the types such libraries register for as long). A module hands the
// program one entry, a record of functions whose first member is its `version`; a module of
// another build is refused.
namespace kobble::platform {

namespace detail {
void* moduleSymbol(const char* path, const char* symbol, std::string_view what);
void refuseModule(const char* path, std::string_view what);
} // namespace detail

// The entry that `symbol` of the module at `path` hands out, or none (said in the log, naming
// `what` the module is for). Call it once and keep what it answers.
template <class Entry>
const Entry* loadModule(const char* path, const char* symbol, int version, std::string_view what) {
    using Get = const Entry* (*)();
    const auto get = reinterpret_cast<Get>(detail::moduleSymbol(path, symbol, what));
    const Entry* entry = get ? get() : nullptr;
    if (get && (!entry || entry->version != version)) {
        detail::refuseModule(path, what);
        return nullptr;
    }
    return entry;
}

} // namespace kobble::platform
