/*
 * Checks the application's static services: which addresses are passed to the URL opener, how
 * low-memory handlers are added, raised and removed, and the quit flag. This state outlives a
 * single test, so each test puts back what it changed.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"

using engine::Application;

TEST(Application, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/store?id=com.zandrel.game", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org?subject=Zandrel", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/\nrm -rf", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    // Only the three accepted addresses reached the opener; the others were turned down before it
    // was called.
    EXPECT_EQ(opened.size(), 3u);
    // The opener captures a local vector by reference and must be dropped before that vector goes
    // away.
    Application::SetUrlOpener({});
}

TEST(Application, LowMemoryHandlersAndQuit) {
    int calls = 0, others = 0;
    // The id is not kept, so only ClearLowMemoryHandlers can remove this one.
    Application::AddLowMemoryHandler([&] { ++calls; });
    const int other = Application::AddLowMemoryHandler([&] { ++others; });
    Application::RaiseLowMemory();
    EXPECT_EQ(calls, 1);
    Application::RemoveLowMemoryHandler(other);
    Application::RaiseLowMemory();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(others, 1);
    Application::ClearLowMemoryHandlers();
    Application::RaiseLowMemory();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ClearQuitRequest();
}
