/*
 * Checks the service locator. Get gives nullptr for an interface with no registration, and
 * Register records the implementation without constructing it. The first Get makes one instance
 * that later Gets share, and registering again replaces the implementation.
 */
#include <gtest/gtest.h>

#include "platform/kit/DependencyService.h"

namespace {

using Kit::DependencyService;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual const char* Greet() const = 0;
};

// Counts Hello constructions. It is global and outlives each test, so the test resets it before
// use.
int helloMade = 0;

class Hello : public IGreeter {
public:
    Hello() { ++helloMade; }
    const char* Greet() const override { return "hello"; }
};

class Howdy : public IGreeter {
public:
    const char* Greet() const override { return "howdy"; }
};

class IUnregistered {
public:
    virtual ~IUnregistered() = default;
};

TEST(DependencyServiceTest, UnregisteredInterfaceGivesNothing) {
    EXPECT_EQ(DependencyService::Get<IUnregistered>(), nullptr);
}

TEST(DependencyServiceTest, InstanceIsMadeOnFirstGetAndShared) {
    helloMade = 0;
    DependencyService::Register<IGreeter, Hello>();
    EXPECT_EQ(helloMade, 0);
    auto first = DependencyService::Get<IGreeter>();
    auto second = DependencyService::Get<IGreeter>();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Greet(), "hello");
    EXPECT_EQ(first, second);
    EXPECT_EQ(helloMade, 1);

    // The second registration takes effect on the next Get, which now answers with a Howdy.
    DependencyService::Register<IGreeter, Howdy>();
    EXPECT_STREQ(DependencyService::Get<IGreeter>()->Greet(), "howdy");
}

}  // namespace
