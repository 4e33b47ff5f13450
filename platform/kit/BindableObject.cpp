/*
 * Stores each written property as a slot pairing the property with its value. The first four slots
 * live in raw room inside the object, built with placement new; later ones go to a vector. Reads
 * fall back to the property's default creator or default value. A write checks, coerces and
 * compares the value, runs the changing callback, stores the value, runs the changed callback,
 * then passes the change to the property's binding and raises PropertyChanged. Bindings are owned
 * here as expressions, at most one per target property.
 */
#include "platform/kit/BindableObject.h"

#include <utility>

#include "platform/kit/BindingExpression.h"

namespace Kit {

BindableObject::BindableObject() = default;
BindableObject::~BindableObject() {
    // Bindings first, as before the slots: they may watch this object.
    bindings_.clear();
    // Only the first inlineCount_ slots were ever constructed, and placement new gives them no
    // automatic destructor, so they are destroyed by hand in reverse order of construction.
    for (std::size_t i = inlineCount_; i > 0; --i) {
        InlineSlot(i - 1)->~Slot();
    }
}

// Linear search, inline slots first; a property never sits in both places, because a write reuses
// a found slot before it adds a new one.
BindableObject::Slot* BindableObject::FindSlot(const BindableProperty& property) {
    for (std::size_t i = 0; i < inlineCount_; ++i) {
        if (Slot* slot = InlineSlot(i); slot->Property == &property) {
            return slot;
        }
    }
    for (auto& slot : moreSlots_) {
        if (slot.Property == &property) {
            return &slot;
        }
    }
    return nullptr;
}

const BindableObject::Slot* BindableObject::FindSlot(const BindableProperty& property) const {
    // The non-const overload only reads, so casting away const here writes nothing.
    return const_cast<BindableObject*>(this)->FindSlot(property);
}

Runtime::Object BindableObject::GetValue(const BindableProperty& property) const {
    if (const Slot* slot = FindSlot(property)) {
        return slot->Value;
    }
    // The created default is not stored, so an unset property runs its creator again on every
    // read.
    if (auto creator = property.DefaultValueCreator()) {
        return creator(const_cast<BindableObject&>(*this));
    }
    return property.DefaultValue();
}

bool BindableObject::IsSet(const BindableProperty& property) const {
    return FindSlot(property) != nullptr;
}

const Runtime::Object* BindableObject::StoredValue(const BindableProperty& property) const {
    const Slot* slot = FindSlot(property);
    return slot != nullptr ? &slot->Value : nullptr;
}

// Only this overload checks read-only; the key overload skips the check, so a holder of the key
// can still write.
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
        throw Runtime::ArgumentException("Value was an invalid value for " +
                                         property.PropertyName());
    }
    // Validation sees the value before coercion, and the coerced value is the one that is compared
    // and stored.
    if (auto validate = property.ValidateValue(); validate != nullptr && !validate(*this, value)) {
        throw Runtime::ArgumentException("Value was an invalid value for " +
                                         property.PropertyName());
    }
    if (auto coerce = property.CoerceValue()) {
        value = coerce(*this, value);
    }
    const auto changing = property.PropertyChanging();
    const auto changed = property.PropertyChanged();
    // Compared where it lies; copied only for callbacks, which may write the slot meanwhile.
    Runtime::Object old;
    const Runtime::Object* current = nullptr;
    // Example: an unset property whose default is 0, written with 0, returns at the comparison
    // below with no callback and no slot, so IsSet stays false.
    if (const Slot* slot = FindSlot(property)) {
        current = &slot->Value;
    } else if (auto creator = property.DefaultValueCreator()) {
        old = creator(*this);
        current = &old;
    } else {
        current = &property.DefaultValue();
    }
    if (current->Equals(value)) {
        return;
    }
    // When current already points at old, old is already a copy of the created default.
    if ((changing != nullptr || changed != nullptr) && current != &old) {
        old = *current;
    }
    if (changing) {
        changing(*this, old, value);
    }
    // The new value is moved into its slot unless the changed callback still needs it.
    Runtime::Object stored = changed ? value : std::move(value);
    // Searched again because the changing callback may have written this property and made its
    // slot in the meantime.
    if (Slot* slot = FindSlot(property)) {
        slot->Value = std::move(stored);
    } else if (inlineCount_ < InlineSlots) {
        // Example: the fifth distinct property written to this object finds inlineCount_ equal to
        // 4 and goes to moreSlots_.
        new (inline_ + inlineCount_ * sizeof(Slot)) Slot{&property, std::move(stored)};
        ++inlineCount_;
    } else {
        moreSlots_.push_back({&property, std::move(stored)});
    }
    if (changed) {
        changed(*this, old, value);
    }
    // Stops at the first match; SetBinding removes any earlier binding of the property, so there
    // is at most one.
    NotifyBinding(property);
    OnPropertyChanged(property);
}

void BindableObject::NotifyBinding(const BindableProperty& property) {
    for (const auto& binding : bindings_) {
        if (&binding->TargetProperty() == &property) {
            binding->OnTargetChanged();
            return;
        }
    }
}

void BindableObject::SetBinding(const BindableProperty& property,
                                std::shared_ptr<Binding> binding) {
    if (!binding) {
        throw Runtime::ArgumentNullException("Value cannot be null. (Parameter 'binding')");
    }
    // Built before the old binding is removed, so a constructor that throws leaves the earlier
    // binding in place.
    auto expression = std::make_unique<BindingExpression>(*this, property, std::move(binding));
    RemoveBinding(property);
    BindingExpression& added = *bindings_.emplace_back(std::move(expression));
    // Applied once it is in bindings_, so the target write it makes reaches this expression
    // through NotifyBinding, where the expression's updating flag stops an echo.
    added.Apply();
}

void BindableObject::RemoveBinding(const BindableProperty& property) {
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
        if (&(*it)->TargetProperty() == &property) {
            // Erasing destroys the expression, whose destructor drops its subscription to the
            // source.
            bindings_.erase(it);
            return;
        }
    }
}

Runtime::Object BindableObject::AsObject() {
    // With no shared_ptr owning this object, the lock yields an empty pointer.
    std::shared_ptr<ObjectBase> self = weak_from_this().lock();
    if (!self) {
        throw Runtime::InvalidOperationException(GetType().Name() +
                                                 " is not owned by a shared pointer.");
    }
    return self;
}

void BindableObject::OnPropertyChanged(const BindableProperty& property) {
    PropertyChanged.Invoke(*this, property);
}

}  // namespace Kit
