#pragma once
// What a markup extension may ask of the layout that evaluates it; nothing yet.

namespace Kit {

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
};

}  // namespace Kit
