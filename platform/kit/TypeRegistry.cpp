/*
 * Keeps the layout class catalogue. Names map to ClassInfo through byName_ and run-time types
 * through byType_, while the ClassInfo objects live in a deque so pointers in both maps stay valid
 * as more are added. Registration lists feed it through Include, and each class declaration
 * relinks every known type to its nearest declared base.
 */
#include "platform/kit/TypeRegistry.h"

#include <algorithm>

#include "platform/kit/KitTypes.h"

namespace Kit {

TypeRegistry::TypeRegistry() {
    // Set rather than Add, so a later TypeArgument call with one of these names replaces the type.
    TypeArgument("x:Object", Runtime::ObjectBase::ClassType());
    TypeArgument("x:String", Runtime::TypeOf<std::string>());
    TypeArgument("x:Boolean", Runtime::TypeOf<bool>());
    TypeArgument("x:Int32", Runtime::TypeOf<std::int32_t>());
    TypeArgument("x:Int64", Runtime::TypeOf<std::int64_t>());
    TypeArgument("x:Single", Runtime::TypeOf<float>());
    TypeArgument("x:Double", Runtime::TypeOf<double>());
    TypeArgument("x:DateTime", Runtime::TypeOf<Runtime::DateTime>());
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    // The comma expression lets a static bool's one-time initialisation run the kit's list on the
    // first call only.
    static const bool kitIncluded = (registry.Include(&RegisterKitTypes), true);
    (void)kitIncluded;
    return registry;
}

void TypeRegistry::Include(void (*registerTypes)(TypeRegistry&)) {
    if (std::find(included_.begin(), included_.end(), registerTypes) != included_.end()) {
        return;
    }
    // Recorded before the list runs, so a list that includes itself again returns at once.
    included_.push_back(registerTypes);
    registerTypes(*this);
}

void TypeRegistry::TypeArgument(std::string_view name, const Runtime::Type& type) {
    typeArguments_.Set(name, &type);
}

void TypeRegistry::Converter(const Runtime::Type& type, TextConverter convert) {
    converters_[&type] = convert;
}

const ClassInfo* TypeRegistry::FindClass(std::string_view name) const {
    ClassInfo* const* found = byName_.Find(name);
    return found != nullptr ? *found : nullptr;
}

const Runtime::Type* TypeRegistry::FindTypeArgument(std::string_view name) const {
    if (const Runtime::Type* const* found = typeArguments_.Find(name)) {
        return *found;
    }
    const ClassInfo* info = FindClass(name);
    // Generic families are refused because they stand for several types, not one.
    return info != nullptr && !info->IsGeneric() ? &info->Type() : nullptr;
}

TypeRegistry::TextConverter TypeRegistry::FindConverter(const Runtime::Type& type) const {
    auto it = converters_.find(&type);
    return it != converters_.end() ? it->second : nullptr;
}

const ClassInfo& TypeRegistry::InfoFor(const Runtime::Type& type) {
    if (auto it = byType_.find(&type); it != byType_.end()) {
        return *it->second;
    }
    // An undeclared type gets a nameless entry with no factory, cached in byType_ so later calls
    // return it; Link keeps its base current as more classes are declared.
    ClassInfo& info = infos_.emplace_back(std::string(), type, nullptr);
    byType_.emplace(&type, &info);
    info.SetBase(NearestBase(type));
    return info;
}

ClassInfo& TypeRegistry::Add(std::string_view name, const Runtime::Type& type,
                             ClassInfo::Factory factory) {
    if (byName_.Find(name) != nullptr) {
        throw Runtime::ArgumentException("Class \"" + std::string(name) +
                                         "\" is already registered");
    }
    ClassInfo& info = infos_.emplace_back(std::string(name), type, factory);
    byName_.Add(name, &info);
    // Assignment, not emplace, so a declaration replaces a nameless entry that InfoFor made
    // earlier for the same type.
    byType_[&type] = &info;
    Link();
    return info;
}

ClassInfo& TypeRegistry::AddGeneric(std::string_view name) {
    if (byName_.Find(name) != nullptr) {
        throw Runtime::ArgumentException("Class \"" + std::string(name) +
                                         "\" is already registered");
    }
    ClassInfo& family =
        infos_.emplace_back(std::string(name), Runtime::ObjectBase::ClassType(), nullptr);
    byName_.Add(name, &family);
    return family;
}

ClassInfo& TypeRegistry::AddInstance(ClassInfo& family, const Runtime::Type& type,
                                     ClassInfo::Factory factory, const Runtime::Type& argument) {
    ClassInfo& instance = infos_.emplace_back(family.Name(), type, factory, &argument);
    family.AddInstance(argument, instance);
    byType_[&type] = &instance;
    Link();
    return instance;
}

const ClassInfo* TypeRegistry::NearestBase(const Runtime::Type& type) const {
    for (const Runtime::Type* t = type.BaseType(); t != nullptr; t = t->BaseType()) {
        if (auto it = byType_.find(t); it != byType_.end()) {
            return it->second;
        }
    }
    return nullptr;
}

void TypeRegistry::Link() {
    for (auto& [type, info] : byType_) {
        info->SetBase(NearestBase(*type));
    }
}

}  // namespace Kit
