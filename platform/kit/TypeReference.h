#pragma once
// A run-time type carried as a value, as {x:Type Name} gives it.

#include <string>

#include "platform/runtime/ObjectBase.h"

namespace Kit {

class TypeReference : public Runtime::ObjectBase {
    TB_OBJECT(TypeReference, Runtime::ObjectBase, "System.Type")

public:
    explicit TypeReference(const Runtime::Type& type) : type_(&type) {}

    const Runtime::Type& Type() const { return *type_; }
    std::string ToString() const override { return type_->Name(); }
    bool Equals(const ObjectBase& other) const override {
        const auto* reference = dynamic_cast<const TypeReference*>(&other);
        return reference != nullptr && reference->type_ == type_;
    }

private:
    const Runtime::Type* type_;
};

}  // namespace Kit
