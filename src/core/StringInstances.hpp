#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The standard library's string classes and the containers of strings most units use. Since
// C++20 libstdc++ no longer declares its compiled std::string, so under the sanitizers, at -O0,
// every unit compiled and instrumented its own copy of each member it called. The sanitizer stage
// alone includes this header, in every target's precompiled header (cmake/KobbleModule.cmake),
// and compiles the classes once, instrumented, in StringInstances.cpp (docs/build-cost.md says
// what that saved). Member templates and the containers' internal classes are left to each
// unit: naming them would tie us to the library's internals.
#define KOBBLE_STRING_TEMPLATES(EXTERN)                                                            \
    EXTERN template class std::basic_string<char>;                                                 \
    EXTERN template class std::basic_string_view<char>;                                            \
    EXTERN template class std::vector<std::string>;                                                \
    EXTERN template class std::map<std::string, std::string>

KOBBLE_STRING_TEMPLATES(extern);
