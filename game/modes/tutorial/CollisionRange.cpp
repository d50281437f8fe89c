/*
 * Reports an object tagged "Player" to the current tutorial, then destroys its own object even
 * when there is no tutorial.
 */
#include "game/modes/tutorial/CollisionRange.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/modes/tutorial/TutorialController.h"

void CollisionRange::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (TutorialController* tutorial = TutorialController::Current()) tutorial->ConditionMove();
    engine::Destroy(&gameObject());
}
