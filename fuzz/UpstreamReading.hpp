#pragma once

#include "FuzzCheck.hpp"
#include "core/codec/Json.hpp"
#include "service/web/WebSource.hpp"

#include <string>
#include <string_view>
#include <vector>

// What the harnesses of the service's upstream readers share: an input's bodies, and the checks
// on what a source answered.
namespace kobble::fuzz {

// The bodies of an input, one per request the query makes, split at each 0x1e byte: those missing
// are empty (as a request that could not be fetched is), those beyond are left out.
inline std::vector<std::string> bodiesFor(std::string_view text, std::size_t requests) {
    std::vector<std::string> bodies;
    while (bodies.size() < requests) {
        const auto end = text.find('\x1e');
        bodies.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return bodies;
}

// The route's query with two parameters, the first line's two words ("USD EUR,GBP"); the second
// is empty without a space.
inline service::web::WebQuery queryOfTwo(std::string route, std::string_view head, const char* first,
                                         const char* second) {
    const auto space = head.find(' ');
    return {std::move(route),
            {{first, std::string(head.substr(0, space))},
             {second, space == std::string_view::npos ? "" : std::string(head.substr(space + 1))}}};
}

// Reads the bodies as the route does; an answer it accepts is one the households' reader takes,
// good for a while.
template <class Record>
void answersWhatHouseholdsRead(const service::web::WebSource& source, const service::web::WebQuery& query,
                               std::string_view input) {
    const auto requests = source.requests(query);
    require(requests.has_value(), "the harness's query is one the source asks for");
    const auto answer = source.read(query, bodiesFor(input, requests->size()));
    if (!answer) return;
    require(answer->freshness.count() > 0, "an answer stays good for a while");
    require(core::decodeText<Record>(answer->body).has_value(), "an answer reads as the households read it");
}

} // namespace kobble::fuzz
