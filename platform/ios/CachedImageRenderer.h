#pragma once
// The image kit's renderer for the UI kit on iOS: images that pages show are loaded through the
// image kit's service and its cache.

namespace Ios {

class CachedImageRenderer {
public:
    CachedImageRenderer() = delete;

    // Makes the process-wide image service, ready for the launch to configure. Later calls do
    // nothing.
    static void Init();
};

}  // namespace Ios
