#pragma once
// Filled and outlined shapes on an SDL renderer, in window pixels. Shapes are
// triangles batched into few SDL_RenderGeometry calls; a change of blend
// mode, clip or a texture draw flushes the batch.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(Color c);
    void FillRect(float x, float y, float w, float h, Color c);
    void FillGradient(float x, float y, float w, float h, Color top, Color bottom);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color c);
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, Color c);
    void StrokeRect(float x, float y, float w, float h, float width, Color c);
    // A convex polygon (a fan from the first point).
    void FillConvex(const std::vector<Vector2>& points, Color c);
    void FillConvex(const std::vector<Vector2>& points, Color center, Color edge);
    void StrokePolyline(const std::vector<Vector2>& points, float width, Color c, bool closed);
    void Line(Vector2 a, Vector2 b, float width, Color c);
    void FillCircle(Vector2 center, float radius, Color c);
    void StrokeCircle(Vector2 center, float radius, float width, Color c);
    // Points of a circle or capsule outline (for filling and stroking alike).
    static std::vector<Vector2> CirclePoints(Vector2 center, float radius);
    static std::vector<Vector2> CapsulePoints(Vector2 a, Vector2 b, float radius);
    static std::vector<Vector2> RoundedRectPoints(float x, float y, float w, float h, float radius);
    // A soft, added glow: bright core fading out to `radius`.
    void Glow(Vector2 center, float radius, Color c);
    void GlowConvex(const std::vector<Vector2>& points, Color c);

    // Additive blending (glows) or normal alpha blending.
    void SetAdditive(bool additive);
    // Limits drawing to a window rectangle; none removes the limit.
    void SetClip(std::optional<SDL_Rect> clip);
    // Draws a texture tinted by `c` (colour and alpha modulate it).
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& dest, Color c);

    // Sends what is batched to the renderer.
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    void Triangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
    static SDL_Color ToSdl(Color c);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_FRect> spans_;
    bool additive_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
