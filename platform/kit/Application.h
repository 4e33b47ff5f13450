#pragma once
// The application: its main page, its shared resources, its navigation and the lifecycle hooks
// that the platform calls. The most recently made application is the current one.

#include "platform/kit/Element.h"
#include "platform/kit/ModalNavigation.h"
#include "platform/kit/Page.h"
#include "platform/kit/ResourceDictionary.h"
#include "platform/runtime/Event.h"

namespace Kit {

class Application : public Element {
    TB_OBJECT(Application, Element, "Application")

public:
    static const BindableProperty& MainPageProperty;

    Application();
    ~Application() override;

    // The current application; nullptr when none exists.
    static Application* Current();

    std::shared_ptr<Page> MainPage() const;
    void SetMainPage(std::shared_ptr<Page> value);
    ResourceDictionary& Resources() { return resources_; }
    const ResourceDictionary& Resources() const { return resources_; }
    INavigation& Navigation() { return navigation_; }

    // Raised with the page that a modal push covers, once the new page is on the stack.
    Runtime::Event<Page&> PageDisappearing;

    // Called by the platform; each runs the matching hook.
    void SendStart() { OnStart(); }
    void SendSleep() { OnSleep(); }
    void SendResume() { OnResume(); }

    std::vector<std::shared_ptr<Element>> LogicalChildren() const override;

protected:
    virtual void OnStart() {}
    virtual void OnSleep() {}
    virtual void OnResume() {}

private:
    ResourceDictionary resources_;
    ModalNavigation navigation_;
};

}  // namespace Kit
