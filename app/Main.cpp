// The program: registers the app's classes, then lets the front end run the app's entry.

#include <string>
#include <utility>
#include <vector>

#include "app/AppTypes.h"
#include "app/IosEntryPoint.h"
#include "frontend/Frontend.h"
#include "platform/kit/TypeRegistry.h"

int main(int argc, char** argv) {
    Kit::TypeRegistry::Instance().Include(&Tallowbrook::RegisterAppTypes);
    return Frontend::Main(argc, argv, [](std::vector<std::string> args) {
        return Tallowbrook::IosEntryPoint::Main(std::move(args));
    });
}
