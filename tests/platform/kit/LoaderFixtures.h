/*
 * The fixtures reach the loader through RegisterTestTypes, which enters each class in the shared
 * TypeRegistry with its settable members, its event handlers and, for PictureExtension, its
 * content property. LoaderTestBase runs that registration whenever a fixture is constructed.
 * PageLayout wraps a body in a ContentPage root that declares the kit, layout and test namespaces.
 * Load builds a fresh TestPage from that text under the file name "Test.xml", so loader errors
 * name that file.
 */
#pragma once
// Small classes that the loader's tests name in their layouts: a page with handlers, a
// behaviour, converters (one generic) and a markup extension.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/Behavior.h"
#include "platform/kit/ContentPage.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/Entry.h"
#include "platform/kit/IMarkupExtension.h"
#include "platform/kit/IValueConverter.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/LayoutLoader.h"
#include "platform/kit/TypeRegistry.h"

namespace LoaderFixtures {

class TestPage : public Kit::ContentPage {
    // TestPage is the owner class; the event attributes in a layout name its handlers.
    TB_OBJECT(TestPage, Kit::ContentPage, "Tests.TestPage")

public:
    // Has the sender-and-EventArgs shape of Clicked and Tapped, so both events can be wired to it.
    // It logs senders in call order.
    void OnClicked(const Runtime::Object& sender, const Kit::EventArgs&) {
        Senders.push_back(sender);
    }
    // Its parameters fit no click event; the error row for a handler of another event relies on
    // that.
    void OnPropertyChangedElsewhere(Kit::BindableObject&, const Kit::BindableProperty&) {}

    std::vector<Runtime::Object> Senders;
};

// Records, when attached, what its entry and its own property held.
class LimitBehavior : public Kit::Behavior<Kit::Entry> {
    TB_OBJECT(LimitBehavior, Kit::Behavior<Kit::Entry>, "Tests.LimitBehavior")

public:
    // Created before main, as layouts find bindable properties by name.
    inline static const Kit::BindableProperty& LimitProperty =
        Kit::BindableProperty::Create("Limit", Runtime::TypeOf<std::int32_t>(), ClassType(), 0);

    // A plain field, not a bindable property. Layouts reach it through its Property registration
    // in RegisterTestTypes.
    Runtime::Object Tag;
    // Stays -1 until attached, so a behaviour that was never attached can be told apart from one
    // that read Limit.
    int LimitAtAttach = -1;
    std::optional<std::string> TextAtAttach;

protected:
    // Reads Limit and the entry's text at attach time, so the stored values show whether the
    // layout set properties before attaching.
    void OnAttachedTo(Kit::Entry& entry) override {
        LimitAtAttach = GetValue(LimitProperty).Unbox<std::int32_t>();
        TextAtAttach = entry.Text();
    }
};

// Shows a value as Prefix + parameter + value.
class PrefixConverter : public Kit::IValueConverter {
    TB_OBJECT(PrefixConverter, Kit::IValueConverter, "Tests.PrefixConverter")

public:
    Runtime::Object Convert(const Runtime::Object& value, const Runtime::Type&,
                            const Runtime::Object& parameter,
                            const Runtime::CultureInfo&) override {
        // A null value shows as the word "null", and a missing Prefix or parameter adds nothing.
        // For example, Prefix "[", parameter "p:" and value "abc" give "[p:abc".
        const std::string text = value.IsNull() ? "null" : value.ToString();
        return Prefix.value_or("") + (parameter.IsNull() ? "" : parameter.ToString()) + text;
    }
    Runtime::Object ConvertBack(const Runtime::Object&, const Runtime::Type&,
                                const Runtime::Object&, const Runtime::CultureInfo&) override {
        throw Runtime::NotImplementedException();
    }

    std::optional<std::string> Prefix;
};

template <class T>
class ChoiceConverter : public Kit::IValueConverter {
    TB_OBJECT(ChoiceConverter, Kit::IValueConverter, "Tests.ChoiceConverter")

public:
    Runtime::Object Convert(const Runtime::Object& value, const Runtime::Type&,
                            const Runtime::Object&, const Runtime::CultureInfo&) override {
        // The bound value must unbox as bool; the layout's x:TypeArguments fixes T.
        return value.Unbox<bool>() ? TrueValue : FalseValue;
    }
    Runtime::Object ConvertBack(const Runtime::Object&, const Runtime::Type&,
                                const Runtime::Object&, const Runtime::CultureInfo&) override {
        throw Runtime::NotImplementedException();
    }

    // Both choices hold T's default value until the layout sets them.
    T TrueValue{};
    T FalseValue{};
};

// An image of the app's resources named without the leading "Full.".
class PictureExtension : public Kit::IMarkupExtension {
    TB_OBJECT(PictureExtension, Kit::IMarkupExtension, "Tests.PictureExtension")

public:
    Runtime::Object ProvideValue(Kit::IServiceProvider*) override {
        // Without a ResourceName the result is a null object, so the target property ends up null.
        if (!ResourceName) {
            return {};
        }
        return Kit::ImageSource::FromResource("Full." + *ResourceName);
    }

    std::optional<std::string> ResourceName;
};

inline void RegisterTestTypes(Kit::TypeRegistry& registry) {
    // Handlers are registered by name, so an event attribute such as Clicked="OnClicked" finds the
    // member function.
    registry.Class<TestPage>("TestPage")
        .Handler<&TestPage::OnClicked>("OnClicked")
        .Handler<&TestPage::OnPropertyChangedElsewhere>("OnPropertyChangedElsewhere");
    registry.Class<LimitBehavior>("LimitBehavior").Property("Tag", &LimitBehavior::Tag);
    registry.Class<PrefixConverter>("PrefixConverter").Property("Prefix", &PrefixConverter::Prefix);
    // The callback receives a builder whose Class alias is the instantiated ChoiceConverter, so
    // the member pointers name that instantiation under shared property names.
    registry.Generic<ChoiceConverter>("ChoiceConverter", [](auto& builder) {
        using C = typename std::remove_reference_t<decltype(builder)>::Class;
        builder.Property("TrueValue", &C::TrueValue).Property("FalseValue", &C::FalseValue);
    });
    // Content lets ResourceName be given positionally, as in {t:Picture b.png}.
    registry.Class<PictureExtension>("PictureExtension")
        .Content("ResourceName")
        .Property("ResourceName", &PictureExtension::ResourceName);
}

// A page layout around body.
inline std::string PageLayout(std::string_view body) {
    return "<ContentPage xmlns=\"urn:tallowbrook:kit\" xmlns:x=\"urn:tallowbrook:layout\" "
           "xmlns:t=\"urn:tallowbrook:tests\">" +
           std::string(body) + "</ContentPage>";
}

class LoaderTestBase : public ::testing::Test {
protected:
    // Runs before each test body, so layouts can name the test classes.
    LoaderTestBase() { Kit::TypeRegistry::Instance().Include(&RegisterTestTypes); }

    // A new page built from a layout around body.
    static std::shared_ptr<TestPage> Load(std::string_view body) {
        auto page = std::make_shared<TestPage>();
        Kit::LayoutLoader::Load(*page, TestPage::ClassType(), PageLayout(body), "Test.xml");
        return page;
    }
};

}  // namespace LoaderFixtures
