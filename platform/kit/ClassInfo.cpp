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
    if (auto it = resolved_.find(name); it != resolved_.end()) {
        return it->second;
    }
    const Member* found = nullptr;
    for (const ClassInfo* info = this; info != nullptr && found == nullptr; info = info->base_) {
        if (auto it = info->members_.find(name); it != info->members_.end()) {
            found = &it->second;
        }
    }
    if (found == nullptr) {
        const BindableProperty* property = BindableProperty::Find(*type_, name);
        if (property == nullptr) {
            return nullptr;
        }
        found = &bindables_.emplace_back(MemberKind::BindableProperty, &property->ReturnType(),
                                         property);
    }
    resolved_.emplace(std::string(name), found);
    return found;
}

const ClassInfo::Handler* ClassInfo::FindHandler(std::string_view name) const {
    for (const ClassInfo* info = this; info != nullptr; info = info->base_) {
        if (auto it = info->handlers_.find(name); it != info->handlers_.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

void ClassInfo::AddMember(std::string_view name, Member member) {
    if (!members_.emplace(std::string(name), std::move(member)).second) {
        throw Runtime::ArgumentException("Member \"" + std::string(name) +
                                         "\" is already declared on " + name_);
    }
    resolved_.clear();
}

void ClassInfo::AddHandler(std::string_view name, Handler handler) {
    if (!handlers_.emplace(std::string(name), handler).second) {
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
    resolved_.clear();
    bindables_.clear();
}

}  // namespace Kit
