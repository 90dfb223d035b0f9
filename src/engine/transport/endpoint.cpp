/*
 * Takes hosts apart and puts them together as text, looking up no names. `Bare` strips the
 * brackets for the address parser and for `Authority`, while `HostOf` cuts a host out of a URL and
 * keeps them. The views returned point into the caller's text, which must outlive them.
 */
#include "engine/transport/endpoint.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <cctype>

namespace Engine::Endpoint {

std::string_view Bare(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        return host.substr(1, host.size() - 2);
    }
    return host;
}

bool IsNumeric(std::string_view host) {
    boost::system::error_code error;
    boost::asio::ip::make_address(std::string(Bare(host)), error);
    return !error;
}

bool IsHost(std::string_view host) {
    if (IsNumeric(host)) return true;
    // Addresses have passed above, so a colon is refused here: "a:80" is no host.
    return !host.empty() && host.size() <= 253 && std::ranges::all_of(host, [](char each) {
        return std::isalnum(static_cast<unsigned char>(each)) || each == '.' || each == '-' ||
               each == '_';
    });
}

std::string Authority(std::string_view host, int port) {
    const std::string_view bare = Bare(host);
    const std::string name = bare.find(':') == std::string_view::npos
                                 ? std::string(bare)
                                 : "[" + std::string(bare) + "]";
    return name + ":" + std::to_string(port);
}

std::string_view HostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.starts_with('[')) {
        const std::size_t end = authority.find(']');
        return end == std::string_view::npos ? std::string_view() : authority.substr(0, end + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace Engine::Endpoint
