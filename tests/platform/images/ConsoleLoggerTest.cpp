/*
 * Checks that ConsoleLogger writes an error carrying an exception to standard error as the message
 * line, then a line with the exception's type name and text.
 */
#include <gtest/gtest.h>

#include "platform/images/ConsoleLogger.h"
#include "platform/runtime/Exceptions.h"

namespace Images {
namespace {

TEST(ConsoleLoggerTest, AnErrorWithAnExceptionIsTheMessageThenTheExceptionText) {
    ConsoleLogger logger;
    testing::internal::CaptureStderr();

    logger.Error("Image loading failed: x.png", Runtime::FormatException("Bad data."));

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Image loading failed: x.png\nSystem.FormatException: Bad data.\n");
}

}  // namespace
}  // namespace Images
