#include "pages/ResourceTextListPage.h"

#include <atomic>
#include <memory>
#include <string>

#include "app/IPlatformService.h"
#include "pages/StartPage.h"
#include "platform/kit/Application.h"
#include "platform/kit/DependencyService.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/NameScope.h"
#include "platform/kit/ObservableCollection.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/StreamReader.h"

namespace Tallowbrook {

namespace {
std::atomic<const Runtime::Assembly*> definingAssembly{nullptr};
}

ResourceTextListPage::ResourceTextListPage() {
    InitializeComponent();

    auto rows = std::make_shared<Kit::ObservableCollection>();
    std::string text = InitialText;

    // Looked at ahead of the read, as the page always has; nothing it shows depends on it.
    if (Kit::Application* application = Kit::Application::Current(); application != nullptr) {
        static_cast<void>(application->MainPage());
    }

    try {
        // A missing resource gives no stream, and the reader refuses a null one. The reader
        // closes the stream when it goes, read or not.
        Runtime::StreamReader reader(
            DefiningAssembly().GetManifestResourceStream(TextResourceName));
        text = reader.ReadToEnd();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the list then shows the initial text
    }

    rows->Add(text);
    const std::shared_ptr<IPlatformService> service =
        Kit::DependencyService::Get<IPlatformService>();
    if (!service) {
        throw Runtime::NullReferenceException();
    }
    // A number, added as one: the row keeps the service's answer as it is.
    rows->Add(service->PerformPlatformAction());
    textList->SetItemsSource(rows);
}

Runtime::AsyncVoid ResourceTextListPage::OnStartClicked(const Runtime::Object&,
                                                        const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<StartPage>());
}

Runtime::AsyncVoid ResourceTextListPage::OnSecondStartClicked(const Runtime::Object&,
                                                              const Kit::EventArgs&) {
    Kit::INavigation& navigation = Navigation();
    co_await navigation.PushModalAsync(std::make_shared<StartPage>());
}

const Runtime::Assembly& ResourceTextListPage::DefiningAssembly() {
    const Runtime::Assembly* assembly = definingAssembly.load();
    return assembly != nullptr ? *assembly : Runtime::Assembly::App();
}

void ResourceTextListPage::SetDefiningAssembly(const Runtime::Assembly* assembly) {
    definingAssembly.store(assembly);
}

void ResourceTextListPage::InitializeComponent() {
    Kit::LayoutLoader::Load(*this, ClassType());
    TextListControl1 = Kit::FindByName<Kit::Button>(*this, "TextListControl1");
    CommonHeader = Kit::FindByName<Kit::Label>(*this, "CommonHeader");
    textList = Kit::FindByName<Kit::ListView>(*this, "textList");
    TextListControl2 = Kit::FindByName<Kit::Button>(*this, "TextListControl2");
}

}  // namespace Tallowbrook
