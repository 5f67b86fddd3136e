#pragma once

#include "service/http/HttpRequest.hpp"
#include "service/http/Problem.hpp"

#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>

namespace kobble::service::http {

struct ReadLimits {
    std::size_t requestLine = 8 * 1024;
    std::size_t headerCount = 64;
    std::size_t headerBytes = 16 * 1024;
};

// The largest body a route takes, by method and the path as it came.
using BodyLimit = std::function<std::size_t(std::string_view method, std::string_view path)>;

struct ReadRequest {
    HttpRequest request;
    // How many bytes of the input the request took, its body included.
    std::size_t consumed = 0;
};

// Reads the first request from the bytes a connection has received so far. None while more
// bytes are needed; a problem (413, 414, 431, 400, ...) as soon as the bytes cannot become a
// request within the limits, after which the connection answers it and closes. Bodies come only
// with a Content-Length: a chunked body is refused.
[[nodiscard]] std::expected<std::optional<ReadRequest>, Problem>
readRequest(std::string_view bytes, const BodyLimit& bodyLimit, const ReadLimits& limits = {});

} // namespace kobble::service::http
