/*
 * Shows or hides a price button through its parent object, if it has one.
 */
#include "game/menus/collection/ButtonPrice.h"

#include "engine/core/GameObject.h"

void ButtonPrice::SetActive_Object() const {
    if (objParent) objParent->SetActive(true);
}

void ButtonPrice::Disable_Object() const {
    if (objParent) objParent->SetActive(false);
}
