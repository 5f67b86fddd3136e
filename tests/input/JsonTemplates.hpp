#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The JSON library's class templates for the two trees we read and write, with its parser over
// the text forms the tests hand it, its writer and its containers: declared here for every unit of
// the input tests (their precompiled header) and compiled once, in JsonTemplates.cpp and
// OrderedJsonTemplates.cpp. At -O0 GCC then emits none of it in a unit, where each batch that
// parsed, dumped or walked a tree emitted its own copy (under the sanitizers a quarter of their
// code): the household tests' batch took 25.5 CPU s instead of 30, its code 2.9 MB instead of 3.6,
// and the whole binary 277 CPU s instead of 327 with the 27 of those two units. Where GCC inlines
// (-Og) it instantiates them all the same, so only this binary declares them. The iterators stay
// out: their non-template members do not all compile for a tree that is not const.
#define KOBBLE_JSON_TREE_TEMPLATES(EXTERN, TREE)                                                             \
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

KOBBLE_JSON_TEMPLATES(extern);
KOBBLE_ORDERED_JSON_TEMPLATES(extern);
