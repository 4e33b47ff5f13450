#pragma once
// The classes that layouts may name, with their members, declared by registration lists (the
// kit's RegisterKitTypes, the app's RegisterAppTypes) rather than static initialisers, which a
// static library would drop. Used on the main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/kit/ClassBuilder.h"
#include "platform/kit/ClassInfo.h"
#include "platform/kit/IMarkupExtension.h"
#include "platform/kit/TextTable.h"
#include "platform/runtime/Color.h"

namespace Kit {

class TypeRegistry {
public:
    // Reads layout text as a value of one type; false when the text is not such a value.
    using TextConverter = bool (*)(std::string_view text, Runtime::Object& value);

    // An empty registry that knows the x: type arguments ("x:String", "x:Int32", ...).
    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The process-wide registry; the kit's classes are registered on first use.
    static TypeRegistry& Instance();

    // Runs a registration list once; later calls with the same list do nothing.
    void Include(void (*registerTypes)(TypeRegistry&));

    // Declares class C under its layout name; C's default constructor creates it unless C is
    // abstract. Throws ArgumentException when the name is taken.
    template <class C>
    ClassBuilder<C> Class(std::string_view name) {
        static_assert(std::is_base_of_v<Runtime::ObjectBase, C>, "layout classes are objects");
        ClassInfo& info = Add(name, C::ClassType(), FactoryOf<C>());
        info.SetProvider(ProviderOf<C>());
        return ClassBuilder<C>(info);
    }

    // Declares a generic class G<T>, created with x:TypeArguments, for each T of Args (by
    // default text, Int32, Boolean, Double and Color). describe(ClassBuilder<G<T>>&) declares
    // the members of each instance. Throws ArgumentException when the name is taken.
    template <template <class> class G, class... Args, class Describe>
    void Generic(std::string_view name, Describe describe) {
        if constexpr (sizeof...(Args) == 0) {
            Generic<G, std::string, std::int32_t, bool, double, Runtime::Color>(name, describe);
        } else {
            ClassInfo& family = AddGeneric(name);
            (DescribeInstance<G<Args>>(family, Runtime::TypeOf<Args>(), describe), ...);
        }
    }

    // Lets x:TypeArguments name type (registered classes are known by their names already).
    void TypeArgument(std::string_view name, const Runtime::Type& type);
    // Reads attribute text for properties of type (the loader reads text, numbers, booleans,
    // dates and enumerations itself).
    void Converter(const Runtime::Type& type, TextConverter convert);

    // The class declared under name; nullptr when there is none.
    const ClassInfo* FindClass(std::string_view name) const;
    // The type that x:TypeArguments means by name; nullptr when there is none.
    const Runtime::Type* FindTypeArgument(std::string_view name) const;
    // The converter declared for type; nullptr when there is none.
    TextConverter FindConverter(const Runtime::Type& type) const;
    // What is known of type: its own declaration, or an undeclared type's place under its
    // nearest declared base (so its bindable properties are still found).
    const ClassInfo& InfoFor(const Runtime::Type& type);

private:
    template <class C>
    static ClassInfo::Factory FactoryOf() {
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
            return []() -> std::shared_ptr<Runtime::ObjectBase> { return std::make_shared<C>(); };
        } else {
            return nullptr;
        }
    }

    template <class C>
    static ClassInfo::Provider ProviderOf() {
        if constexpr (std::is_base_of_v<IMarkupExtension, C>) {
            return [](Runtime::ObjectBase& extension) {
                return static_cast<C&>(extension).ProvideValue(nullptr);
            };
        } else {
            return nullptr;
        }
    }

    template <class C, class Describe>
    void DescribeInstance(ClassInfo& family, const Runtime::Type& argument, Describe& describe) {
        ClassInfo& instance = AddInstance(family, C::ClassType(), FactoryOf<C>(), argument);
        instance.SetProvider(ProviderOf<C>());
        ClassBuilder<C> builder(instance);
        describe(builder);
    }

    ClassInfo& Add(std::string_view name, const Runtime::Type& type, ClassInfo::Factory factory);
    ClassInfo& AddGeneric(std::string_view name);
    ClassInfo& AddInstance(ClassInfo& family, const Runtime::Type& type, ClassInfo::Factory factory,
                           const Runtime::Type& argument);
    const ClassInfo* NearestBase(const Runtime::Type& type) const;
    // Links every class to its nearest declared base; runs whenever a class is declared, since
    // a base may be declared after the classes derived from it.
    void Link();

    std::deque<ClassInfo> infos_;
    TextTable<ClassInfo*> byName_;
    std::unordered_map<const Runtime::Type*, ClassInfo*> byType_;
    TextTable<const Runtime::Type*> typeArguments_;
    std::unordered_map<const Runtime::Type*, TextConverter> converters_;
    std::vector<void (*)(TypeRegistry&)> included_;
};

}  // namespace Kit
