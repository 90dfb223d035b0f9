#pragma once

#include <string>
#include <string_view>

/// Hosts as scripts, URLs and servers write them. Every client parses and prints a host here, so
/// that an IPv6 address is taken with or without its brackets and written with them wherever it
/// stands beside a port, as URLs and the Host header want it.
namespace Engine::Endpoint {

/// The host as the network takes it: an IPv6 address without the brackets round it.
std::string_view Bare(std::string_view host);
/// A numeric IPv4 or IPv6 address, bracketed or not.
bool IsNumeric(std::string_view host);
/// A numeric address, bracketed or not, or a name of letters, digits, dots, dashes and
/// underscores of at most 253 characters.
bool IsHost(std::string_view host);
/// "HOST:PORT" as a URL's authority or a Host header writes it: "[::1]:8080".
std::string Authority(std::string_view host, int port);
/// The host of a URL, an IPv6 address with its brackets; empty when the URL names none.
std::string_view HostOf(std::string_view url);

}  // namespace Engine::Endpoint
