#include "platform/kit/BindableObject.h"

#include <utility>

namespace Kit {

BindableObject::Slot* BindableObject::FindSlot(const BindableProperty& property) {
    for (auto& slot : slots_) {
        if (slot.Property == &property) {
            return &slot;
        }
    }
    return nullptr;
}

const BindableObject::Slot* BindableObject::FindSlot(const BindableProperty& property) const {
    return const_cast<BindableObject*>(this)->FindSlot(property);
}

Runtime::Object BindableObject::GetValue(const BindableProperty& property) const {
    if (const Slot* slot = FindSlot(property)) {
        return slot->Value;
    }
    if (auto creator = property.DefaultValueCreator()) {
        return creator(const_cast<BindableObject&>(*this));
    }
    return property.DefaultValue();
}

bool BindableObject::IsSet(const BindableProperty& property) const {
    return FindSlot(property) != nullptr;
}

void BindableObject::SetValue(const BindableProperty& property, Runtime::Object value) {
    if (property.IsReadOnly()) {
        throw Runtime::InvalidOperationException("The BindableProperty \"" +
                                                 property.PropertyName() + "\" is readonly.");
    }
    SetValueCore(property, std::move(value));
}

void BindableObject::SetValue(const BindablePropertyKey& key, Runtime::Object value) {
    SetValueCore(key.BindableProperty(), std::move(value));
}

void BindableObject::SetValueCore(const BindableProperty& property, Runtime::Object value) {
    if (!property.Accepts(value)) {
        throw Runtime::ArgumentException("Value was an invalid value for " + property.PropertyName());
    }
    if (auto validate = property.ValidateValue(); validate != nullptr && !validate(*this, value)) {
        throw Runtime::ArgumentException("Value was an invalid value for " + property.PropertyName());
    }
    if (auto coerce = property.CoerceValue()) {
        value = coerce(*this, value);
    }
    Runtime::Object old = GetValue(property);
    if (old.Equals(value)) {
        return;
    }
    if (auto changing = property.PropertyChanging()) {
        changing(*this, old, value);
    }
    if (Slot* slot = FindSlot(property)) {
        slot->Value = value;
    } else {
        slots_.push_back({&property, value});
    }
    if (auto changed = property.PropertyChanged()) {
        changed(*this, old, value);
    }
    OnPropertyChanged(property);
}

void BindableObject::OnPropertyChanged(const BindableProperty& property) {
    PropertyChanged.Invoke(*this, property);
}

}  // namespace Kit
