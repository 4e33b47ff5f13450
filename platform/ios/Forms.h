#pragma once
// The UI kit's start-up on iOS, called once by the app's launch before it makes its application.

namespace Ios {

class Forms {
public:
    Forms() = delete;

    // Registers the kit's classes with the layout loader, so that layouts can be loaded and the
    // application hosted. Later calls do nothing.
    static void Init();
};

}  // namespace Ios
