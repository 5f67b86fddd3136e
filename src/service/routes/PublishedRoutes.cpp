/*
 * Serves the pack index and the packs from a folder on disk, the service's status text, and a
 * health check that asks the store. Both pack routes end in `publishedFile`, which trusts the name
 * it is given, so a name that comes from a request must pass `isPackId` first.
 */
#include "protocol/Routes.hpp"
#include "service/routes/RouteAnswers.hpp"
#include "service/routes/Router.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kobble::service::routes {
namespace {

constexpr std::uintmax_t kMaxPackBytes = 4 * 1024 * 1024;
// For a load balancer or a monitor: unsigned, and saying only whether the store answers.
constexpr protocol::Route kHealth{"GET", "/v1/health", false, 0};

// A pack id names one file of the folder and nothing else.
bool isPackId(std::string_view id) {
    // With no slash allowed and no dot in front, an id cannot leave the folder: "cats-1.2" passes,
    // "../cats" does not. "index" is kept out because that file is the list, not a pack.
    return !id.empty() && id.size() <= 64 && id != "index" && id.front() != '.' &&
           std::ranges::all_of(id, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
           });
}

http::HttpResponse publishedFile(const std::optional<std::filesystem::path>& folder, std::string_view name) {
    if (!folder) return refused(404, "This service offers no packs.");
    const std::filesystem::path file = *folder / (std::string(name) + ".json");
    std::error_code error;
    // The overload with an error code does not throw, so a missing file becomes a 404. A file of
    // exactly 4 MiB is still served.
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kMaxPackBytes) return refused(404, "There is no such pack.");
    std::ifstream in(file, std::ios::binary);
    return http::HttpResponse::json({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

http::HttpResponse packIndex(const Call& call) {
    return publishedFile(call.context.packs, "index");
}

http::HttpResponse pack(const Call& call) {
    // The router has decoded the parameter by now, so the check sees the characters that will form
    // the file name.
    if (!isPackId(call.params[0])) return refused(404, "There is no such pack.");
    return publishedFile(call.context.packs, call.params[0]);
}

http::HttpResponse status(const Call& call) {
    return http::HttpResponse::json(call.context.status);
}

http::HttpResponse health(const Call& call) {
    // Only a store error matters here; whether a row was found is ignored.
    if (auto read = call.context.store.household({}); !read) return storeFailed(read.error());
    return http::HttpResponse::json(R"({"status":"ok"})");
}

} // namespace

void addPublishedRoutes(Router& router) {
    router.add({kHealth, health});
    router.add({protocol::route::packIndex, packIndex});
    router.add({protocol::route::pack, pack});
    router.add({protocol::route::status, status});
}

} // namespace kobble::service::routes
