/*
 * Limits the fill amount to 0..1, so 1.3 is stored as 1.
 */
#include "engine/ui/Image.h"

#include "engine/core/Math.h"

namespace engine {

void Image::SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }

}  // namespace engine
