/*
 * Runs a typewriter tween under a fixed id, by which Skip can find and kill it.
 */
#include "game/fight/diagnostics/TestTextMesh.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void TestTextMesh::ShowText() {
    if (!txtShow) return;
    txtShow->SetText("");
    engine::Tweens::Typewriter(txtShow, stringShow, 5, true).SetId("ShowText");
}

void TestTextMesh::Skip() {
    if (txtShow) txtShow->SetText("");
    engine::Tweens::Kill("ShowText");
}
