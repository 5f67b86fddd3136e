// Bytes from a connection to the friends service, read as its request reader reads them, one
// request after another; each body is also read as the routes' bodies. A request read keeps to
// the reader's bounds.

#include "FuzzCheck.hpp"
#include "service/http/JsonBody.hpp"
#include "service/http/RequestReader.hpp"
#include "service/records/WireRecords.hpp"

namespace {

using namespace kobble::service;

constexpr std::size_t kLimit = 16 * 1024;

void readBodies(std::string_view body) {
    (void)http::checkJsonBody(body);
    (void)http::readBody<records::Registration>(body);
    (void)http::readBody<records::Profile>(body);
    (void)http::readBody<records::FriendReport>(body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = kobble::fuzz::textOf(data, size);
    readBodies(bytes);
    const auto limit = [](std::string_view method, std::string_view) { return method == "GET" ? 0 : kLimit; };
    while (!bytes.empty()) {
        const auto read = http::readRequest(bytes, limit);
        if (!read || !*read) break;
        const http::HttpRequest& request = (*read)->request;
        kobble::fuzz::require((*read)->consumed > 0 && (*read)->consumed <= bytes.size(),
                              "a request takes bytes it had");
        kobble::fuzz::require(request.body.size() <= limit(request.method, request.rawPath),
                              "a body keeps to its limit");
        kobble::fuzz::require(request.headers.size() <= http::ReadLimits{}.headerCount,
                              "headers keep to their count");
        kobble::fuzz::require(!request.path.empty() && request.path.front() == '/',
                              "a path begins with a slash");
        kobble::fuzz::require(request.signedPath().starts_with(request.path),
                              "the signed path begins with the path");
        readBodies(request.body);
        bytes.remove_prefix((*read)->consumed);
    }
    return 0;
}
