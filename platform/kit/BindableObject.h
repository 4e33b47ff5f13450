#pragma once
// An object whose bindable properties live in its own store. Writes that do not change the stored
// value raise nothing; a changed callback runs after the value is stored; a write made inside a
// callback is applied at once and runs its own callback.

#include <vector>

#include "platform/kit/BindableProperty.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace Kit {

class BindableObject : public Runtime::ObjectBase {
    TB_OBJECT(BindableObject, Runtime::ObjectBase, "BindableObject")

public:
    BindableObject() = default;

    // The stored value, or the property's default when none is stored.
    Runtime::Object GetValue(const BindableProperty& property) const;
    // Throws InvalidOperationException for a read-only property (write it through its key) and
    // ArgumentException for a value the property cannot hold.
    void SetValue(const BindableProperty& property, Runtime::Object value);
    void SetValue(const BindablePropertyKey& key, Runtime::Object value);
    bool IsSet(const BindableProperty& property) const;

    // Raised after every change of a stored value, once the property's own callback has run.
    Runtime::Event<BindableObject&, const BindableProperty&> PropertyChanged;

protected:
    virtual void OnPropertyChanged(const BindableProperty& property);

private:
    struct Slot {
        const BindableProperty* Property;
        Runtime::Object Value;
    };
    Slot* FindSlot(const BindableProperty& property);
    const Slot* FindSlot(const BindableProperty& property) const;
    void SetValueCore(const BindableProperty& property, Runtime::Object value);

    std::vector<Slot> slots_;
};

}  // namespace Kit
