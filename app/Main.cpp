// The program: the front end runs first, since it must settle the standard descriptors before
// anything opens one; the app's classes are registered as its entry begins.

#include <string>
#include <utility>
#include <vector>

#include "app/AppTypes.h"
#include "app/IosEntryPoint.h"
#include "frontend/Frontend.h"
#include "platform/kit/TypeRegistry.h"

int main(int argc, char** argv) {
    return Frontend::Main(argc, argv, [](std::vector<std::string> args) {
        Kit::TypeRegistry::Instance().Include(&Tallowbrook::RegisterAppTypes);
        return Tallowbrook::IosEntryPoint::Main(std::move(args));
    });
}
