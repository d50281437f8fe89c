#pragma once
// A collider's shape in world space: a convex core (a point, a segment or a
// quadrilateral) grown by a radius. Circles are a point with a radius,
// capsules a segment with a radius, boxes a quadrilateral with none.
// Distances come from Box2D's GJK (b2Distance); overlapping cores are
// separated along the axis of least penetration.
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Maps a collider's local coordinates to world space (its Transform's
// affine map: origin and the images of the two unit axes).
struct ShapeFrame {
    Vector2 origin{};
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 Map(Vector2 l) const { return origin + axisX * l.x + axisY * l.y; }
};

class WorldShape {
public:
    struct Contact {
        float separation = 0;  // negative when the shapes overlap
        Vector2 normal{};      // unit, from the first shape toward the second
        Vector2 point{};       // midway between the two surfaces
    };

    static WorldShape Box(const ShapeFrame& f, Vector2 offset, Vector2 size);
    static WorldShape Circle(const ShapeFrame& f, Vector2 offset, float radius);
    // A circle placed in world space (a query's): Circle of the identity
    // frame, bit for bit (its centre gains +0, which turns -0 into 0).
    static WorldShape CircleAt(Vector2 centre, float radius) {
        WorldShape s;
        s.v_[0] = {centre.x + 0.0f, centre.y + 0.0f};
        s.radius_ = std::fabs(radius);
        return s;
    }
    // A circle's centre placed at `centre` (as Circle places it), the
    // radius kept; returns its Aabb(), bit for bit.
    b2AABB MoveCircle(Vector2 centre) {
        const b2Vec2 c{centre.x, centre.y}, r{radius_, radius_};
        v_[0] = c;
        return {c - r, c + r};
    }
    enum class Axis { Vertical, Horizontal };
    static WorldShape Capsule(const ShapeFrame& f, Vector2 offset, Vector2 size, Axis axis);

    int count() const { return count_; }
    float radius() const { return radius_; }
    const b2Vec2* vertices() const { return v_; }
    b2AABB Aabb() const {
        b2AABB box;
        box.lowerBound = box.upperBound = v_[0];
        for (int i = 1; i < count_; ++i) {
            box.lowerBound = b2Min(box.lowerBound, v_[i]);
            box.upperBound = b2Max(box.upperBound, v_[i]);
        }
        const b2Vec2 r{radius_, radius_};
        box.lowerBound -= r;
        box.upperBound += r;
        return box;
    }
    Vector2 Center() const;

    // Fills `out` and returns true when the separation is below `margin`.
    // Two circles apart (most pairs of a busy fight) are measured here,
    // inline; the rest, and circles whose centres meet, out of line.
    static bool Touch(const WorldShape& a, const WorldShape& b, float margin, Contact& out) {
        if (a.count_ != 1 || b.count_ != 1) return TouchCores(a, b, margin, out);
        const b2Vec2 pa = a.v_[0], pb = b.v_[0];
        const float distance = b2Distance(pa, pb);
        if (!(distance > kCoreTouch)) return TouchCores(a, b, margin, out);
        return Apart(a, b, pa, pb, distance, margin, out);
    }
    // Cores whose GJK distance is below this overlap: two circles farther
    // apart are decided by their distance alone (Apart).
    static constexpr float kCoreTouch = 1e-6f;
    // Whether Touch would return true, the contact left out (what a trigger
    // pair needs): two circles apart are decided by their distance alone.
    static bool Touches(const WorldShape& a, const WorldShape& b, float margin) {
        if (a.count_ == 1 && b.count_ == 1) {
            const float distance = b2Distance(a.v_[0], b.v_[0]);
            // As Apart decides (a NaN separation touches there too).
            if (distance > kCoreTouch) return !(distance - (a.radius_ + b.radius_) >= margin);
        }
        Contact unused;
        return Touch(a, b, margin, unused);
    }
    // Distance from a point to the surface; 0 inside.
    float DistanceTo(Vector2 p) const;
    // First crossing of the segment p1 -> p2 entering the shape, as a fraction
    // of the segment. A start inside the shape is not a crossing.
    bool RayCast(Vector2 p1, Vector2 p2, float& fraction, Vector2& normal) const;

private:
    static bool TouchCores(const WorldShape& a, const WorldShape& b, float margin, Contact& out);
    // The contact of two shapes whose cores are `distance` (> kCoreTouch)
    // apart at their nearest points pa and pb.
    static bool Apart(const WorldShape& a, const WorldShape& b, b2Vec2 pa, b2Vec2 pb, float distance, float margin,
                      Contact& out) {
        const float separation = distance - (a.radius_ + b.radius_);
        if (separation >= margin) return false;
        b2Vec2 n = pb - pa;
        n *= 1.0f / distance;
        const b2Vec2 surfaceA = pa + a.radius_ * n;
        const b2Vec2 surfaceB = pb - b.radius_ * n;
        const b2Vec2 mid = 0.5f * (surfaceA + surfaceB);
        out.separation = separation;
        out.normal = {n.x, n.y};
        out.point = {mid.x, mid.y};
        return true;
    }

    b2Vec2 v_[4]{};
    int count_ = 1;
    float radius_ = 0;
};

}  // namespace engine
