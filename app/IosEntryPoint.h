#pragma once
// The process entry of the app: hands the command line to the platform's application main.

#include <string>
#include <vector>

namespace Tallowbrook {

class IosEntryPoint {
public:
    IosEntryPoint() = delete;

    // Runs the platform's application main with the arguments unchanged, the default application
    // class and the delegate class "AppDelegate"; returns the main loop's exit status. A failure of
    // the launch ends the process through the run loop's handler of uncaught exceptions.
    static int Main(std::vector<std::string> args);
};

}  // namespace Tallowbrook
