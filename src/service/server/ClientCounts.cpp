/*
 * Keeps two tallies per client, one by network prefix and one by site prefix, which add and remove
 * move together. hasRoom reserves nothing, so the caller adds after asking and later removes the
 * same address.
 */
#include "service/server/ClientCounts.hpp"

#include "service/http/ClientPrefix.hpp"

namespace kobble::service::server {
namespace {

std::size_t countOf(const std::map<std::string, std::size_t, std::less<>>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// Erasing at zero keeps the maps to clients that hold something; an unknown key is ignored, so no
// count wraps below zero.
void lower(std::map<std::string, std::size_t, std::less<>>& counts, const std::string& key) {
    const auto found = counts.find(key);
    if (found != counts.end() && --found->second == 0) counts.erase(found);
}

} // namespace

// Both tallies must be under their limits.
bool ClientCounts::hasRoom(std::string_view address) const {
    return countOf(networks_, http::clientPrefix(address, http::PrefixWidth::network)) < perNetwork_ &&
           countOf(sites_, http::clientPrefix(address, http::PrefixWidth::site)) < perSite_;
}

void ClientCounts::add(std::string_view address) {
    ++networks_[http::clientPrefix(address, http::PrefixWidth::network)];
    ++sites_[http::clientPrefix(address, http::PrefixWidth::site)];
}

void ClientCounts::remove(std::string_view address) {
    lower(networks_, http::clientPrefix(address, http::PrefixWidth::network));
    lower(sites_, http::clientPrefix(address, http::PrefixWidth::site));
}

} // namespace kobble::service::server
