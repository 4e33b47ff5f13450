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
    registry.Class<RegexValidationBehavior>("RegexValidationBehavior");
    registry.Class<NumberValidationBehavior>("NumberValidationBehavior");
    registry.Class<IntegerValidationBehavior>("IntegerValidationBehavior");
    registry.Class<PatternValidationBehavior>("PatternValidationBehavior");
    registry.Class<DateRangeValidationBehavior>("DateRangeValidationBehavior");
    registry.Class<MaxLengthAtLimitBehavior>("MaxLengthAtLimitBehavior");
    registry.Class<MaxLengthOverLimitBehavior>("MaxLengthOverLimitBehavior");
    registry.Class<PickerSelectionBehavior>("PickerSelectionBehavior");
    registry.Class<TapSelectionGroupBehavior>("TapSelectionGroupBehavior");
}

}  // namespace Tallowbrook
