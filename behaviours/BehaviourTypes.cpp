/*
 * Registers each behaviour class with the layout loader's type registry under the name layouts
 * write. For the classes that publish or take values, it also lists their bindable properties so
 * layout bindings can reach them by name. The classes that only colour text are named with no
 * properties.
 */
#include "behaviours/BehaviourTypes.h"

#include "behaviours/DateRangeValidationBehavior.h"
#include "behaviours/IntegerValidationBehavior.h"
#include "behaviours/MaxLengthAtLimitBehavior.h"
#include "behaviours/MaxLengthOverLimitBehavior.h"
#include "behaviours/NumberValidationBehavior.h"
#include "behaviours/PatternValidationBehavior.h"
#include "behaviours/PickerSelectionBehavior.h"
#include "behaviours/RegexValidationBehavior.h"
#include "behaviours/TapSelectionGroupBehavior.h"
#include "platform/kit/TypeRegistry.h"

namespace Tallowbrook {

void RegisterBehaviourTypes(Kit::TypeRegistry& registry) {
    // The regex and number checks list IsValid, their published verdict; the integer, pattern and
    // date-range checks below only colour text, so they list nothing.
    registry.Class<RegexValidationBehavior>("RegexValidationBehavior")
        .Bindable({RegexValidationBehavior::IsValidProperty});
    registry.Class<NumberValidationBehavior>("NumberValidationBehavior")
        .Bindable({NumberValidationBehavior::IsValidProperty});
    registry.Class<IntegerValidationBehavior>("IntegerValidationBehavior");
    registry.Class<PatternValidationBehavior>("PatternValidationBehavior");
    registry.Class<DateRangeValidationBehavior>("DateRangeValidationBehavior");
    // Each max-length class lists its own MaxLength property; both use the same name text from
    // BehaviourSupport, so layouts write MaxLength for either.
    registry.Class<MaxLengthAtLimitBehavior>("MaxLengthAtLimitBehavior")
        .Bindable({MaxLengthAtLimitBehavior::MaxLengthProperty});
    registry.Class<MaxLengthOverLimitBehavior>("MaxLengthOverLimitBehavior")
        .Bindable({MaxLengthOverLimitBehavior::MaxLengthProperty});
    registry.Class<PickerSelectionBehavior>("PickerSelectionBehavior")
        .Bindable({PickerSelectionBehavior::SelectedTextProperty});
    // One call lists all three of this class's properties.
    registry.Class<TapSelectionGroupBehavior>("TapSelectionGroupBehavior")
        .Bindable({TapSelectionGroupBehavior::GroupNameProperty,
                   TapSelectionGroupBehavior::SelectedPositionProperty,
                   TapSelectionGroupBehavior::IsSelectedProperty});
}

}  // namespace Tallowbrook
