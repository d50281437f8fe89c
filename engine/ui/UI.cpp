/*
 * Looks up the current runtime's UISystem anew on each call.
 */
#include "engine/ui/UI.h"

namespace engine {

UISystem& UI::System() { return Runtime::Current().Get<UISystem>(); }

}  // namespace engine
