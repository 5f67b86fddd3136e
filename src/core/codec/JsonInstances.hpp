#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The JSON library's class templates for the two trees we read and write: the tree, its parser
// over the text forms we hand it, its writer and its containers. Under the sanitizers, at -O0,
// every unit that used the library compiled and instrumented its own copy of each member it called
// (a quarter of a codec unit's code); the sanitizer stage (KOBBLE_JSON_INSTANCES) declares them
// here for every unit and compiles them once, in JsonInstances.cpp and OrderedJsonInstances.cpp
// (src/core/CMakeLists.txt says what that saved). Where GCC inlines (-Og) it instantiates them all
// the same, so the ordinary build declares nothing. The iterators stay out: their non-template
// members do not all compile for a tree that is not const.
#define KOBBLE_JSON_TREE_TEMPLATES(EXTERN, TREE)                                                             \
    EXTERN template class nlohmann::detail::json_ref<TREE>;                                                  \
    EXTERN template class nlohmann::detail::serializer<TREE>;                                                \
    EXTERN template class nlohmann::detail::json_sax_dom_parser<TREE>;                                       \
    EXTERN template class nlohmann::detail::json_sax_dom_callback_parser<TREE>;                              \
    EXTERN template class nlohmann::detail::parser<TREE, nlohmann::detail::iterator_input_adapter<const char*>>; \
    EXTERN template class nlohmann::detail::lexer<TREE, nlohmann::detail::iterator_input_adapter<const char*>>;  \
    EXTERN template class nlohmann::detail::parser<                                                          \
        TREE, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;                        \
    EXTERN template class nlohmann::detail::lexer<                                                           \
        TREE, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;                        \
    EXTERN template class std::vector<TREE>

// Keys sorted (core::Json).
#define KOBBLE_JSON_TEMPLATES(EXTERN)                                                                        \
    EXTERN template class nlohmann::basic_json<>;                                                            \
    EXTERN template class std::map<std::string, nlohmann::json, std::less<>>;                                \
    KOBBLE_JSON_TREE_TEMPLATES(EXTERN, nlohmann::json)

// Keys in field order (core::OrderedJson).
#define KOBBLE_ORDERED_JSON_TEMPLATES(EXTERN)                                                                \
    EXTERN template class nlohmann::basic_json<nlohmann::ordered_map>;                                       \
    EXTERN template class nlohmann::ordered_map<std::string, nlohmann::ordered_json>;                        \
    KOBBLE_JSON_TREE_TEMPLATES(EXTERN, nlohmann::ordered_json)

#ifdef KOBBLE_JSON_INSTANCES
KOBBLE_JSON_TEMPLATES(extern);
KOBBLE_ORDERED_JSON_TEMPLATES(extern);
#endif
