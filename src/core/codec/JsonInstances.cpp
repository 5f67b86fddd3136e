// The JSON library's classes that core/codec/Json.hpp declares with KOBBLE_JSON_INSTANCES,
// compiled here once for the sanitizer stage (src/core/CMakeLists.txt).
#include "core/codec/Json.hpp"

template class nlohmann::basic_json<>;
template class nlohmann::detail::json_ref<nlohmann::json>;
template class nlohmann::detail::serializer<nlohmann::json>;
template class nlohmann::detail::lexer<nlohmann::json, nlohmann::detail::iterator_input_adapter<const char*>>;
template class nlohmann::detail::parser<nlohmann::json, nlohmann::detail::iterator_input_adapter<const char*>>;
template class nlohmann::detail::json_sax_dom_parser<nlohmann::json>;
template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>;
template class std::vector<nlohmann::json>;
template class std::map<std::string, nlohmann::json, std::less<>>;
