#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The JSON library's class templates for the two trees we read and write: the tree, its parser
// over the text forms we hand it, its writer and its containers. Under the sanitizers, at -O0,
// every unit that used the library compiled and instrumented its own copy of each member it called
// (a quarter of a codec unit's code); the sanitizer stage (KOBBLE_JSON_INSTANCES) declares them
// here for every unit and compiles them once, in JsonInstances.cpp and OrderedJsonInstances.cpp
// (docs/build-cost.md says what that saved). Where GCC inlines (-Og) it instantiates them all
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

// The tree's members that read or write the binary formats (CBOR, MessagePack, UBJSON, BJData,
// BSON) and apply or compute JSON patches, which nothing of ours calls. Naming a tree's class for
// the sanitizer stage compiles every member it has, and these took a third of each tree's unit.
// Declared specialized here, they are compiled nowhere: a call to one fails the sanitizer stage's
// link, and it then leaves this list.
#define KOBBLE_JSON_UNCALLED_MEMBERS(TREE)                                                                   \
    template <> std::vector<std::uint8_t> TREE::to_cbor(const TREE&);                                        \
    template <> void TREE::to_cbor(const TREE&, nlohmann::detail::output_adapter<std::uint8_t>);             \
    template <> void TREE::to_cbor(const TREE&, nlohmann::detail::output_adapter<char>);                     \
    template <> std::vector<std::uint8_t> TREE::to_msgpack(const TREE&);                                     \
    template <> void TREE::to_msgpack(const TREE&, nlohmann::detail::output_adapter<std::uint8_t>);          \
    template <> void TREE::to_msgpack(const TREE&, nlohmann::detail::output_adapter<char>);                  \
    template <> std::vector<std::uint8_t> TREE::to_ubjson(const TREE&, bool, bool);                          \
    template <> void TREE::to_ubjson(const TREE&, nlohmann::detail::output_adapter<std::uint8_t>, bool, bool); \
    template <> void TREE::to_ubjson(const TREE&, nlohmann::detail::output_adapter<char>, bool, bool);       \
    template <> std::vector<std::uint8_t> TREE::to_bjdata(const TREE&, bool, bool);                          \
    template <> void TREE::to_bjdata(const TREE&, nlohmann::detail::output_adapter<std::uint8_t>, bool, bool); \
    template <> void TREE::to_bjdata(const TREE&, nlohmann::detail::output_adapter<char>, bool, bool);       \
    template <> std::vector<std::uint8_t> TREE::to_bson(const TREE&);                                        \
    template <> void TREE::to_bson(const TREE&, nlohmann::detail::output_adapter<std::uint8_t>);             \
    template <> void TREE::to_bson(const TREE&, nlohmann::detail::output_adapter<char>);                     \
    template <> TREE TREE::from_cbor(nlohmann::detail::span_input_adapter&&, bool, bool,                     \
                                     nlohmann::detail::cbor_tag_handler_t);                                  \
    template <> TREE TREE::from_msgpack(nlohmann::detail::span_input_adapter&&, bool, bool);                 \
    template <> TREE TREE::from_ubjson(nlohmann::detail::span_input_adapter&&, bool, bool);                  \
    template <> TREE TREE::from_bson(nlohmann::detail::span_input_adapter&&, bool, bool);                    \
    template <> void TREE::patch_inplace(const TREE&);                                                       \
    template <> TREE TREE::patch(const TREE&) const;                                                         \
    template <> TREE TREE::diff(const TREE&, const TREE&, const std::string&);                               \
    template <> void TREE::merge_patch(const TREE&)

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
// Before the classes are named: a member named with its class can no longer be specialized.
KOBBLE_JSON_UNCALLED_MEMBERS(nlohmann::json);
KOBBLE_JSON_UNCALLED_MEMBERS(nlohmann::ordered_json);
KOBBLE_JSON_TEMPLATES(extern);
KOBBLE_ORDERED_JSON_TEMPLATES(extern);
#endif
