#pragma once
// The platform's application main: makes the application and its delegate, delivers the launch
// and runs the main loop.

#include <string>
#include <vector>

namespace Ios {

// Makes the application (principalClassName null or "UIApplication"; the only class there is),
// creates the delegate registered as delegateClassName, sends it application:didFinishLaunching-
// WithOptions: with empty launch options, then runs the main loop: through the installed
// ApplicationHost (which makes the application active once it shows the main page), or else,
// making it active first, RunLoop::Main() until it is stopped. Returns the loop's exit status.
// Throws ArgumentException for an unknown principal or delegate class. A failure of the launch
// message is raised on the main loop, as every uncaught failure is, and then answers 1.
int UIApplicationMain(std::vector<std::string> args, const char* principalClassName,
                      const std::string& delegateClassName);

}  // namespace Ios
