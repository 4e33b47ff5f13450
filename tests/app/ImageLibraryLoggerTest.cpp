/*
 * Tests for the app's image-library logger. Each message it gets should reach the runtime's
 * diagnostic sink as one line. An error with an exception should be written as the message, a
 * newline and the exception's text, through the one-argument error operation. With the quiet
 * settings the launch uses, the image service should pass on only a failed load.
 * CapturedDiagnostics installs a collecting sink when it is built and puts the previous sink back
 * when it is destroyed, so each test counts only the lines written while its capture lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ImageLibraryLogger.h"
#include "platform/images/ImageService.h"
#include "platform/runtime/Assembly.h"
#include "platform/runtime/Debug.h"
#include "platform/runtime/Exceptions.h"

namespace Tallowbrook {
namespace {

// Collects what reaches the diagnostic sink while it lives.
class CapturedDiagnostics {
public:
    // SetSink returns the sink it replaces, which is kept so the destructor can restore it; the
    // installed lambda captures this, which is why copying is deleted.
    CapturedDiagnostics()
        : previous_(Runtime::Debug::SetSink(
              [this](std::string_view line) { lines_.emplace_back(line); })) {}
    ~CapturedDiagnostics() { Runtime::Debug::SetSink(previous_); }
    CapturedDiagnostics(const CapturedDiagnostics&) = delete;
    CapturedDiagnostics& operator=(const CapturedDiagnostics&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    // Declared before previous_ so the vector is built before previous_'s initializer installs the
    // sink that fills it.
    std::vector<std::string> lines_;
    Runtime::Debug::Sink previous_;
};

TEST(ImageLibraryLoggerTest, DebugAndErrorEachWriteTheMessageUnchangedOnce) {
    CapturedDiagnostics diagnostics;
    ImageLibraryLogger logger;
    logger.Debug("decoded logo.png");
    logger.Error("cache full");
    EXPECT_EQ(diagnostics.Lines(), (std::vector<std::string>{"decoded logo.png", "cache full"}));
}

// The empty-message case shows the newline separator is written even with nothing before it; the
// exception text is its type name, a colon and its message.
TEST(ImageLibraryLoggerTest, ErrorWithExceptionIsOneWriteOfMessageSeparatorAndFullText) {
    struct Case {
        std::string Message;
        std::string Expected;
    };
    const Case cases[] = {
        {"Image not found", "Image not found\nSystem.IO.IOException: gone"},
        {"", "\nSystem.IO.IOException: gone"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so each case's lines are checked alone.
        CapturedDiagnostics diagnostics;
        ImageLibraryLogger().Error(c.Message, Runtime::IOException("gone"));
        EXPECT_EQ(diagnostics.Lines(), std::vector<std::string>{c.Expected}) << c.Message;
    }
}

TEST(ImageLibraryLoggerTest, ErrorWithExceptionGoesThroughTheErrorOperation) {
    // The using declaration keeps the two-argument Error visible, since declaring the one-argument
    // override would otherwise hide it; the override records instead of writing, so an empty sink
    // proves the two-argument form goes through it.
    struct Recording : ImageLibraryLogger {
        using ImageLibraryLogger::Error;
        void Error(const std::string& errorMessage) override { Texts.push_back(errorMessage); }
        std::vector<std::string> Texts;
    };
    CapturedDiagnostics diagnostics;
    Recording logger;
    logger.Error("bad", std::runtime_error("boom"));
    EXPECT_EQ(logger.Texts, std::vector<std::string>{"bad\nstd::exception: boom"});
    EXPECT_TRUE(diagnostics.Lines().empty());
}

// All four verbose switches are off here: two loads of an existing embedded image should write
// nothing, and one missing image exactly one line that names it.
TEST(ImageLibraryLoggerTest, WithTheLaunchSettingsOnlyErrorsArrive) {
    Images::Configuration configuration;
    configuration.VerboseLogging = false;
    configuration.VerbosePerformanceLogging = false;
    configuration.VerboseMemoryCacheLogging = false;
    configuration.VerboseLoadingCancelledLogging = false;
    configuration.Logger = std::make_shared<ImageLibraryLogger>();
    Images::ImageService service;
    service.Initialize(configuration);

    // The capture starts after Initialize, so only what the loads write is counted.
    CapturedDiagnostics diagnostics;
    const auto& assembly = Runtime::Assembly::App();
    EXPECT_NE(service.LoadEmbedded(assembly, "Tallowbrook.iOS.images.logo.png"), nullptr);
    EXPECT_NE(service.LoadEmbedded(assembly, "Tallowbrook.iOS.images.logo.png"), nullptr);
    EXPECT_TRUE(diagnostics.Lines().empty());

    EXPECT_EQ(service.LoadEmbedded(assembly, "Tallowbrook.iOS.images.absent.png"), nullptr);
    ASSERT_EQ(diagnostics.Lines().size(), 1u);
    EXPECT_NE(diagnostics.Lines()[0].find("absent.png"), std::string::npos);
}

}  // namespace
}  // namespace Tallowbrook
