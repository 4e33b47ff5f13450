/*
 * Compares a test's text with a snapshot file under the source tree's tests/frontend directory.
 * When TB_UPDATE_SNAPSHOTS is set to exactly "1", it instead overwrites that file with the text
 * and passes.
 */
#include "Snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace FrontendTests {

void ExpectMatchesSnapshot(const std::string& text, const std::string& fileName) {
    const std::string path = std::string(TB_SOURCE_DIR) + "/tests/frontend/" + fileName;
    const char* update = std::getenv("TB_UPDATE_SNAPSHOTS");
    // Any other value, such as "0" or "true", keeps the comparison on.
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    // On a missing file, ASSERT_TRUE returns from this function, so the stream below is never read
    // unopened.
    ASSERT_TRUE(file) << "no snapshot " << path << "; run with TB_UPDATE_SNAPSHOTS=1 to make it";
    std::ostringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(text, expected.str()) << "the screen differs from " << path
                                    << "; if the change is right, run with TB_UPDATE_SNAPSHOTS=1 "
                                       "and review the diff";
}

}  // namespace FrontendTests
