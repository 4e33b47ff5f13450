// Screen snapshots kept beside the tests. TB_UPDATE_SNAPSHOTS=1 writes the actual text instead
// of comparing; review the change before committing it.
#pragma once

#include <string>

namespace FrontendTests {

// Compares text with the file tests/frontend/<fileName>, or rewrites the file when asked to.
void ExpectMatchesSnapshot(const std::string& text, const std::string& fileName);

}  // namespace FrontendTests
