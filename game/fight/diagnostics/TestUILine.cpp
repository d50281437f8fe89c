/*
 * Copies the rectangles' positions into the line once; null entries are left out, so the line can
 * have fewer points than the list.
 */
#include "game/fight/diagnostics/TestUILine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectTransform.h"

void TestUILine::Start() {
    if (!uiLine) return;
    std::vector<engine::Vector2> points;
    points.reserve(listRect.size());
    for (const engine::RectTransform* r : listRect)
        if (r) {
            const engine::Vector3 p = r->transform().position();
            points.push_back({p.x, p.y});
        }
    uiLine->SetPoints(std::move(points));
}
