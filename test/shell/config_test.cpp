// The address the interface is served from, and which addresses count as the interface.

#include <gtest/gtest.h>

#include "common/config.h"

namespace {

TEST(Address, StartPageIsIndexOnTheFixedOrigin) {
    EXPECT_EQ(brevanta::start_url(brevanta::AppConfig{}), "brevanta://app/index.html");
}

TEST(Address, OnlyTheAppOriginIsInside) {
    const brevanta::AppConfig config;
    const struct {
        const char* uri;
        bool inside;
    } cases[] = {
        {"brevanta://app/index.html", true},
        {"brevanta://app/", true},
        {"brevanta://app", true},
        {"brevanta://app/calcs/beton.js?v=1", true},
        {"brevanta://app#top", true},
        {"brevanta://app.example.com/index.html", false},  // a longer host
        {"brevanta://application/index.html", false},
        {"brevanta://app@example.com/", false},     // "app" as user name
        {"brevanta://app:8080/index.html", false},  // another port is another origin
        {"brevanta://other/index.html", false},
        {"brevanta:/app/index.html", false},
        {"BREVANTA://APP/index.html", false},
        {"https://example.com/", false},
        {"http://127.0.0.1:8080/brevanta://app/", false},
        {"about:blank", false},
        {"data:text/html,<p>x</p>", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(brevanta::is_app_address(config, c.uri), c.inside) << c.uri;
}

}  // namespace
