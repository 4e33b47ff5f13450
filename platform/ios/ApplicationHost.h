#pragma once
// What runs the main loop once the application has launched: the front end installs one (the text
// driver now, a GUI later); without one, UIApplicationMain runs the run loop until it is stopped.

namespace Ios {

class ApplicationHost {
public:
    ApplicationHost() = default;
    ApplicationHost(const ApplicationHost&) = delete;
    ApplicationHost& operator=(const ApplicationHost&) = delete;
    virtual ~ApplicationHost() = default;

    // Runs the main loop on the calling (main) thread until the program should end; returns the
    // process exit status.
    virtual int Run() = 0;

    // Called by the host once the application's main page is on screen (or, for a host that
    // shows nothing, ready for its commands): makes the shared application active, which starts
    // the hosted kit application the first time.
    static void DidShowMainPage();

    // Makes host the one that UIApplicationMain runs; nullptr removes it. The caller keeps host
    // alive until UIApplicationMain has returned.
    static void Install(ApplicationHost* host);
    // The installed host, or nullptr.
    static ApplicationHost* Installed();
};

}  // namespace Ios
