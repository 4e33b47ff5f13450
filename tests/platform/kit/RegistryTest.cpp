/*
 * Tests Kit::TypeRegistry, which maps markup names to classes and describes their settable
 * members, events, handlers and generic instances. The fixture registers Gadget with a content
 * name, a setter, fields, a lambda, a collection and an event. It registers Panel with nothing of
 * its own, Owner with a handler, and a generic Choice family whose members are described per type
 * argument. The tests look classes up by name or runtime type, create instances through ClassInfo,
 * and set or connect members through the returned descriptors, including members inherited from
 * base classes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/kit/BindableObject.h"
#include "platform/kit/TypeRegistry.h"

namespace {

using Runtime::Object;

class Gadget : public Kit::BindableObject {
    TB_OBJECT(Gadget, Kit::BindableObject, "Test.Gadget")

public:
    // A bindable property declared on the class. The first test finds it as a member named "Label"
    // of Panel even though the fixture never registers it.
    inline static const Kit::BindableProperty& LabelProperty = Kit::BindableProperty::Create(
        "Label", Runtime::TypeOf<std::string>(), ClassType(), std::string());
    // A setter method, so Count is registered through this function rather than through the field.
    void SetCount(int count) { Count = count; }

    int Count = 0;
    std::optional<std::string> Caption;
    double Weight = 0;
    std::vector<std::string> Tags;
    Runtime::Event<Runtime::ObjectBase&, int> Poked;
};

class Panel : public Gadget {
    TB_OBJECT(Panel, Gadget, "Test.Panel")
};

class Owner : public Kit::BindableObject {
    TB_OBJECT(Owner, Kit::BindableObject, "Test.Owner")

public:
    void OnPoked(Runtime::ObjectBase&, int amount) { Total += amount; }
    int Total = 0;
};

// Each type argument gives a separate class. The registry's Generic call describes the members
// once and applies that to every instance.
template <class T>
class Choice : public Runtime::ObjectBase {
    TB_OBJECT(Choice, Runtime::ObjectBase, "Test.Choice")

public:
    T Value{};
};

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        // Content names the member that takes an element's inner content; Panel and unregistered
        // subclasses report the same name.
        registry_.Class<Gadget>("Gadget")
            .Content("Tags")
            .Property("Count", &Gadget::SetCount)
            .Property("Caption", &Gadget::Caption)
            .Property("Weight", [](Gadget& g, double w) { g.Weight = w; })
            .Collection("Tags", &Gadget::Tags)
            .Event<&Gadget::Poked>("Poked");
        registry_.Class<Panel>("Panel");
        registry_.Class<Owner>("Owner").Handler<&Owner::OnPoked>("OnPoked");
        // The lambda is called with a class builder for an instance of the family. C is the
        // concrete Choice<T>, so Value is bound with that instance's field type.
        registry_.Generic<Choice>("Choice", [](auto& c) {
            using C = typename std::remove_reference_t<decltype(c)>::Class;
            c.Property("Value", &C::Value);
        });
    }

    Kit::TypeRegistry registry_;
};

TEST_F(RegistryTest, CreatesByNameAndSetsEveryKindOfMember) {
    const Kit::ClassInfo* info = registry_.FindClass("Panel");
    ASSERT_NE(info, nullptr);
    auto panel = std::static_pointer_cast<Panel>(info->Create());
    ASSERT_NE(panel, nullptr);

    // Panel registers nothing of its own, so every member looked up here resolves through Gadget's
    // registration.
    info->FindMember("Count")->Set(*panel, Object(7));
    info->FindMember("Caption")->Set(*panel, Object("hi"));
    info->FindMember("Weight")->Set(*panel, Object(2.5));
    info->FindMember("Tags")->Set(*panel, Object("a"));
    EXPECT_EQ(panel->Count, 7);
    EXPECT_EQ(panel->Caption, "hi");
    EXPECT_EQ(panel->Weight, 2.5);
    EXPECT_EQ(panel->Tags, std::vector<std::string>{"a"});
    EXPECT_EQ(info->ContentName(), "Tags");

    const auto* label = info->FindMember("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Kind, Kit::ClassInfo::MemberKind::BindableProperty);
    EXPECT_EQ(label->Bindable, &Gadget::LabelProperty);
    EXPECT_EQ(info->FindMember("Nothing"), nullptr);
}

TEST_F(RegistryTest, DeclaredBindablePropertiesAreMembersOfTheirClass) {
    Kit::TypeRegistry registry;
    // Bindable lists the property explicitly. On Panel, adding a plain property with the same name
    // as a declared bindable one throws ArgumentException.
    registry.Class<Gadget>("Gadget").Bindable({Gadget::LabelProperty});
    const auto* label = registry.FindClass("Gadget")->FindMember("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Bindable, &Gadget::LabelProperty);
    EXPECT_THROW(registry.Class<Panel>("Panel")
                     .Bindable({Gadget::LabelProperty})
                     .Property("Label", &Gadget::SetCount),
                 Runtime::ArgumentException);
}

TEST_F(RegistryTest, MemberValueTypesFollowTheSetters) {
    const Kit::ClassInfo* info = registry_.FindClass("Gadget");
    // Value types come from the setter's parameter, the optional's inner type, the lambda's
    // parameter and the collection's element type; int is reported as std::int32_t.
    EXPECT_EQ(info->FindMember("Count")->ValueType, &Runtime::TypeOf<std::int32_t>());
    EXPECT_EQ(info->FindMember("Caption")->ValueType, &Runtime::TypeOf<std::string>());
    EXPECT_EQ(info->FindMember("Weight")->ValueType, &Runtime::TypeOf<double>());
    EXPECT_EQ(info->FindMember("Tags")->ValueType, &Runtime::TypeOf<std::string>());
}

TEST_F(RegistryTest, ConnectsAnEventToAnOwnerHandler) {
    Gadget gadget;
    Owner owner;
    const auto* event = registry_.FindClass("Gadget")->FindMember("Poked");
    const auto* handler = registry_.InfoFor(Owner::ClassType()).FindHandler("OnPoked");
    ASSERT_NE(handler, nullptr);
    // The handler can attach only to an event with an equal signature, here (ObjectBase&, int).
    ASSERT_EQ(*event->Signature, *handler->Signature);
    // EventOf picks the Poked event of this gadget, and Subscribe attaches owner's OnPoked to it,
    // so Invoke below adds 3 to owner.Total.
    handler->Subscribe(event->EventOf(gadget), owner);
    gadget.Poked.Invoke(gadget, 3);
    EXPECT_EQ(owner.Total, 3);
}

TEST_F(RegistryTest, GenericInstancesByTypeArgument) {
    const Kit::ClassInfo* family = registry_.FindClass("Choice");
    ASSERT_TRUE(family->IsGeneric());
    // The family itself can't be created; only an instance for a type argument can.
    EXPECT_FALSE(family->IsCreatable());
    const Runtime::Type* text = registry_.FindTypeArgument("x:String");
    ASSERT_NE(text, nullptr);
    const Kit::ClassInfo* instance = family->Instance(*text);
    ASSERT_NE(instance, nullptr);
    auto choice = instance->Create();
    instance->FindMember("Value")->Set(*choice, Object("yes"));
    EXPECT_EQ(static_cast<Choice<std::string>&>(*choice).Value, "yes");
    // Instance returns null for a type argument the family has no instance for, even though the
    // argument name itself is known.
    EXPECT_EQ(family->Instance(*registry_.FindTypeArgument("x:DateTime")), nullptr);
}

TEST_F(RegistryTest, UndeclaredTypesInheritTheirBasesMembers) {
    class Special : public Panel {
        TB_OBJECT(Special, Panel, "Test.Special")
    };
    // Special is never registered, so its info has no name, but it still carries the members and
    // content name registered for Panel's bases.
    const Kit::ClassInfo& info = registry_.InfoFor(Special::ClassType());
    EXPECT_TRUE(info.Name().empty());
    EXPECT_NE(info.FindMember("Count"), nullptr);
    EXPECT_EQ(info.ContentName(), "Tags");
}

TEST_F(RegistryTest, RejectsADuplicateName) {
    // Names must be unique across classes: "Gadget" is already taken, even though the class here
    // differs.
    EXPECT_THROW(registry_.Class<Panel>("Gadget"), Runtime::ArgumentException);
}

TEST_F(RegistryTest, IncludesARegistrationListOnce) {
    static int runs = 0;
    auto list = [](Kit::TypeRegistry&) { ++runs; };
    // Include remembers the function it was given, so a second call with the same list doesn't run
    // it again.
    registry_.Include(list);
    registry_.Include(list);
    EXPECT_EQ(runs, 1);
}

}  // namespace
