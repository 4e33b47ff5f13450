#pragma once
// An object whose bindable properties live in its own store. Writes that do not change the stored
// value raise nothing; a changed callback runs after the value is stored; a write made inside a
// callback is applied at once and runs its own callback.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/kit/BindableProperty.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace Kit {

class Binding;
class BindingExpression;

class BindableObject : public Runtime::ObjectBase {
    TB_OBJECT(BindableObject, Runtime::ObjectBase, "BindableObject")

public:
    BindableObject();
    ~BindableObject() override;

    // The stored value, or the property's default when none is stored.
    Runtime::Object GetValue(const BindableProperty& property) const;
    // Throws InvalidOperationException for a read-only property (write it through its key) and
    // ArgumentException for a value the property cannot hold.
    void SetValue(const BindableProperty& property, Runtime::Object value);
    void SetValue(const BindablePropertyKey& key, Runtime::Object value);
    bool IsSet(const BindableProperty& property) const;
    // The stored value itself, without a copy; nullptr when none is stored. Valid until the next
    // write of any property of this object.
    const Runtime::Object* StoredValue(const BindableProperty& property) const;

    // Binds property to binding's source, replacing any earlier binding of property, and makes
    // the first transfer at once. Throws ArgumentNullException for a null binding,
    // InvalidOperationException when the mode would write a read-only property, ArgumentException
    // when the path names no bindable property of the source; converter exceptions pass through.
    void SetBinding(const BindableProperty& property, std::shared_ptr<Binding> binding);
    // Ends the binding of property, keeping the current value; nothing when there is none.
    void RemoveBinding(const BindableProperty& property);

    // This object as a boxed shared reference, the form in which it is an event's sender.
    // Throws InvalidOperationException when the object is not owned by a std::shared_ptr.
    Runtime::Object AsObject();

    // Raised after every change of a stored value, once the property's own callback has run and
    // the property's binding has carried the value to its source.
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
    void NotifyBinding(const BindableProperty& property);

    // The first few values live in the object itself, in raw room that holds only the slots in
    // use: most elements get no more than that from their layout, and need no allocation for them.
    static constexpr std::size_t InlineSlots = 4;
    Slot* InlineSlot(std::size_t i) { return std::launder(reinterpret_cast<Slot*>(inline_) + i); }
    alignas(Slot) std::byte inline_[InlineSlots * sizeof(Slot)];
    std::size_t inlineCount_ = 0;
    std::vector<Slot> moreSlots_;
    // Declared last so that bindings, which may watch this object, go before its event.
    std::vector<std::unique_ptr<BindingExpression>> bindings_;
};

}  // namespace Kit
