/*
 * Answers the layout loader's questions about one class by walking the chain of base ClassInfo
 * objects. Member lookups are cached in resolved_, bindable properties included. Those are found
 * by name on the run-time type and wrapped in Member records kept in bindables_. Declaring a
 * member or changing the base clears the cache.
 */
#include "platform/kit/ClassInfo.h"

#include <utility>

namespace Kit {

ClassInfo::ClassInfo(std::string name, const Runtime::Type& type, Factory factory,
                     const Runtime::Type* typeArgument)
    : name_(std::move(name)), type_(&type), factory_(factory), typeArgument_(typeArgument) {}

const ClassInfo* ClassInfo::Instance(const Runtime::Type& argument) const {
    auto it = instances_.find(&argument);
    return it != instances_.end() ? it->second : nullptr;
}

std::string_view ClassInfo::ContentName() const {
    for (const ClassInfo* info = this; info != nullptr; info = info->base_) {
        if (!info->content_.empty()) {
            return info->content_;
        }
    }
    return {};
}

const ClassInfo::Member* ClassInfo::FindMember(std::string_view name) const {
    if (const Member* const* known = resolved_.Find(name)) {
        return *known;
    }
    const Member* found = nullptr;
    // The nearest class wins: a member declared here hides one of the same name in a base.
    for (const ClassInfo* info = this; info != nullptr && found == nullptr; info = info->base_) {
        if (const Member* const* member = info->memberNames_.Find(name)) {
            found = *member;
        }
    }
    if (found == nullptr) {
        const BindableProperty* property = BindableProperty::Find(*type_, name);
        if (property == nullptr) {
            return nullptr;
        }
        // The deque keeps earlier Members in place, so pointers already cached in resolved_ stay
        // valid.
        found = &bindables_.emplace_back(MemberKind::BindableProperty, &property->ReturnType(),
                                         property);
    }
    // A name that finds nothing is not cached, so a bindable property that exists later can still
    // be found.
    resolved_.Add(name, found);
    return found;
}

const ClassInfo::Handler* ClassInfo::FindHandler(std::string_view name) const {
    for (const ClassInfo* info = this; info != nullptr; info = info->base_) {
        if (const Handler* handler = info->handlers_.Find(name)) {
            return handler;
        }
    }
    return nullptr;
}

void ClassInfo::AddMember(std::string_view name, Member member) {
    if (memberNames_.Find(name) != nullptr) {
        throw Runtime::ArgumentException("Member \"" + std::string(name) +
                                         "\" is already declared on " + name_);
    }
    memberNames_.Add(name, &members_.emplace_back(std::move(member)));
    // A new member may hide an inherited one already cached under that name, so every cached
    // lookup is dropped.
    resolved_.Clear();
}

void ClassInfo::AddHandler(std::string_view name, Handler handler) {
    if (!handlers_.Add(name, handler)) {
        throw Runtime::ArgumentException("Handler \"" + std::string(name) +
                                         "\" is already declared on " + name_);
    }
}

void ClassInfo::AddInstance(const Runtime::Type& argument, ClassInfo& instance) {
    if (!instances_.emplace(&argument, &instance).second) {
        throw Runtime::ArgumentException(name_ + " is already declared for " + argument.Name());
    }
}

void ClassInfo::SetBase(const ClassInfo* base) {
    base_ = base;
    resolved_.Clear();
    // bindables_ can be freed here only because resolved_, which points into it, was cleared
    // first.
    bindables_.clear();
}

}  // namespace Kit
