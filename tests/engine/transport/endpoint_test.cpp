#include <gtest/gtest.h>

#include "engine/transport/endpoint.h"

namespace {

using namespace Engine;

TEST(EndpointTest, AHostIsTakenWithOrWithoutBracketsAndWrittenWithThemBesideAPort) {
    struct Case {
        const char* host;
        bool numeric, host_;
        const char* bare;
        const char* authority;
    };
    const Case cases[] = {
        {"127.0.0.1", true, true, "127.0.0.1", "127.0.0.1:80"},
        {"::1", true, true, "::1", "[::1]:80"},
        {"[::1]", true, true, "::1", "[::1]:80"},
        {"[2001:db8::7]", true, true, "2001:db8::7", "[2001:db8::7]:80"},
        {"game.example.com", false, true, "game.example.com", "game.example.com:80"},
        {"local_host-2", false, true, "local_host-2", "local_host-2:80"},
        {"", false, false, "", ":80"},
        {"[]", false, false, "", ":80"},
        {"[::1", false, false, "[::1", "[[::1]:80"},
        {"a b", false, false, "a b", "a b:80"},
        {"x:y", false, false, "x:y", "[x:y]:80"},
        {"evil.com/x?", false, false, "evil.com/x?", "evil.com/x?:80"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.host);
        EXPECT_EQ(Endpoint::IsNumeric(each.host), each.numeric);
        EXPECT_EQ(Endpoint::IsHost(each.host), each.host_);
        EXPECT_EQ(Endpoint::Bare(each.host), each.bare);
        EXPECT_EQ(Endpoint::Authority(each.host, 80), each.authority);
    }
    EXPECT_FALSE(Endpoint::IsHost(std::string(254, 'a')));
}

TEST(EndpointTest, TheHostOfAUrlIsItsWholeBracketedAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://cdn.example.com/game/Android/", "cdn.example.com"},
        {"https://cdn.example.com:8443/x", "cdn.example.com"},
        {"http://[::1]:8080/patch/", "[::1]"},
        {"http://[::1]/", "[::1]"},
        {"http://user:secret@host:1/", "host"},
        {"http://host?x=[::1]", "host"},
        {"http://[::1", ""},
        {"no scheme", ""},
        {"http:///path", ""},
    };
    for (const auto& [url, host] : cases) EXPECT_EQ(Endpoint::HostOf(url), host) << url;
}

}  // namespace
