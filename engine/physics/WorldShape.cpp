/*
 * Builds colliders as world-space convex cores with a radius and answers contact, distance and ray
 * questions about them. Box, Circle and Capsule send their local points through a ShapeFrame once,
 * so the later tests work on world coordinates with identity transforms. Touch in the header hands
 * the pairs it does not settle itself to TouchCores, which measures the cores and then uses Apart
 * when there is a gap or Penetration when they meet. Radii stay out of GJK and are subtracted
 * afterwards, so the distance of the bare cores decides between the two.
 */
#include "engine/physics/WorldShape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(b2Vec2 v) { return {v.x, v.y}; }

float Length(Vector2 v) { return v.Magnitude(); }

// Interval the shape covers along n. The radius is added unscaled, so n must have unit length;
// Penetration normalises its axes first.
void Project(const WorldShape& s, b2Vec2 n, float& lo, float& hi) {
    lo = hi = b2Dot(s.vertices()[0], n);
    for (int i = 1; i < s.count(); ++i) {
        float d = b2Dot(s.vertices()[i], n);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    lo -= s.radius();
    hi += s.radius();
}

// Core vertex farthest along d, the lowest index winning a tie. The radius is left out; TouchCores
// subtracts it itself.
b2Vec2 Support(const WorldShape& s, b2Vec2 d) {
    int best = 0;
    float bestValue = b2Dot(s.vertices()[0], d);
    for (int i = 1; i < s.count(); ++i) {
        float value = b2Dot(s.vertices()[i], d);
        if (value > bestValue) { best = i; bestValue = value; }
    }
    return s.vertices()[best];
}

// Axis of least penetration between two shapes whose cores overlap (edge
// normals of both cores). Returns the depth; `n` points from a toward b.
float Penetration(const WorldShape& a, const WorldShape& b, b2Vec2& n) {
    float best = std::numeric_limits<float>::max();
    n = {0, 1};
    auto axesOf = [&](const WorldShape& s) {
        if (s.count() < 2) return;
        // A segment has one edge: wrapping round would test the same line again in reverse.
        int edges = s.count() == 2 ? 1 : s.count();
        for (int i = 0; i < edges; ++i) {
            b2Vec2 e = s.vertices()[(i + 1) % s.count()] - s.vertices()[i];
            b2Vec2 axis{e.y, -e.x};
            // Coincident vertices give no direction to project on.
            if (axis.Normalize() < b2_epsilon) continue;
            float loA, hiA, loB, hiB;
            Project(a, axis, loA, hiA);
            Project(b, axis, loB, hiB);
            float towardPlus = hiA - loB;   // b lies on the + side of a
            float towardMinus = hiB - loA;  // b lies on the - side of a
            // Example: unit boxes centred at x = 0 and x = 0.8 cover [-0.5, 0.5] and [0.3, 1.3],
            // so towardPlus is 0.2 and towardMinus 1.8; the depth is 0.2 and n is +x, the shorter
            // way out.
            float depth = std::min(towardPlus, towardMinus);
            if (depth < best) {
                best = depth;
                n = towardPlus <= towardMinus ? axis : -axis;
            }
        }
    };
    axesOf(a);
    axesOf(b);
    // No axis was usable, so n keeps its initial (0, 1) and the radii alone give the depth.
    if (best == std::numeric_limits<float>::max()) best = a.radius() + b.radius();  // two coincident points
    return best;
}

}  // namespace

WorldShape WorldShape::Box(const ShapeFrame& f, Vector2 offset, Vector2 size) {
    WorldShape s;
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    s.count_ = 4;
    s.v_[0] = B(f.Map(offset + Vector2{-hx, -hy}));
    s.v_[1] = B(f.Map(offset + Vector2{hx, -hy}));
    s.v_[2] = B(f.Map(offset + Vector2{hx, hy}));
    s.v_[3] = B(f.Map(offset + Vector2{-hx, hy}));
    // Counter-clockwise whatever the sign of the scale.
    b2Vec2 e1 = s.v_[1] - s.v_[0], e2 = s.v_[2] - s.v_[0];
    // A mirrored frame reverses the corner order; swapping corners 1 and 3 restores it. RayCast
    // needs this winding, since it takes (e.y, -e.x) as the outward normal of an edge.
    if (b2Cross(e1, e2) < 0) std::swap(s.v_[1], s.v_[3]);
    return s;
}

WorldShape WorldShape::Circle(const ShapeFrame& f, Vector2 offset, float radius) {
    WorldShape s;
    s.count_ = 1;
    s.v_[0] = B(f.Map(offset));
    // Under uneven scale the shape stays a circle sized by the longer axis: axes of length 2 and 1
    // turn radius 0.5 into 1.
    s.radius_ = std::fabs(radius) * std::max(Length(f.axisX), Length(f.axisY));
    return s;
}

WorldShape WorldShape::Capsule(const ShapeFrame& f, Vector2 offset, Vector2 size, Axis axis) {
    WorldShape s;
    Vector2 c = f.Map(offset);
    float lx = Length(f.axisX), ly = Length(f.axisY);
    float w = std::fabs(size.x) * lx, h = std::fabs(size.y) * ly;
    Vector2 dir;
    float half;
    if (axis == Axis::Vertical) {
        s.radius_ = w * 0.5f;
        // The size includes the round ends: a vertical 1 by 2 capsule has radius 0.5 and a core
        // reaching 0.5 either side of the centre. One wider than tall clamps to 0 and becomes a
        // circle below.
        half = std::max(0.0f, h * 0.5f - s.radius_);
        // An axis scaled to zero has no direction, so a fixed one avoids dividing by 0.
        dir = ly > 0 ? f.axisY / ly : Vector2{0, 1};
    } else {
        s.radius_ = h * 0.5f;
        half = std::max(0.0f, w * 0.5f - s.radius_);
        dir = lx > 0 ? f.axisX / lx : Vector2{1, 0};
    }
    if (half <= 0) {
        s.count_ = 1;
        s.v_[0] = B(c);
    } else {
        s.count_ = 2;
        s.v_[0] = B(c - dir * half);
        s.v_[1] = B(c + dir * half);
    }
    return s;
}

Vector2 WorldShape::Center() const {
    b2Vec2 sum{0, 0};
    for (int i = 0; i < count_; ++i) sum += v_[i];
    return V(sum) / static_cast<float>(count_);
}

bool WorldShape::TouchCores(const WorldShape& a, const WorldShape& b, float margin, Contact& out) {
    b2DistanceOutput d;
    if (a.count_ == 1 && b.count_ == 1) {
        // Two circles: the distance of the centres, as b2Distance gives it.
        d.pointA = a.v_[0];
        d.pointB = b.v_[0];
        d.distance = b2Distance(d.pointA, d.pointB);
    } else {
        b2DistanceInput in;
        in.proxyA.Set(a.v_, a.count_, a.radius_);
        in.proxyB.Set(b.v_, b.count_, b.radius_);
        in.transformA.SetIdentity();
        in.transformB.SetIdentity();
        in.useRadii = false;
        b2SimplexCache cache;
        // An empty cache makes GJK start afresh instead of reading unset vertex indices.
        cache.count = 0;
        b2Distance(&d, &cache, &in);
    }

    // Apart divides by the distance, so only cores with a real gap go there.
    if (d.distance > kCoreTouch) return Apart(a, b, d.pointA, d.pointB, d.distance, margin, out);
    b2Vec2 n;
    float depth = Penetration(a, b, n);
    if (-depth >= margin) return false;
    // The point of b deepest inside a. For the boxes overlapping by 0.2 it lies at x = 0.3, and
    // half the depth along n gives 0.4, midway between the surfaces at 0.3 and 0.5.
    b2Vec2 deepest = Support(b, -n) - b.radius_ * n;
    out.separation = -depth;
    out.normal = V(n);
    out.point = V(deepest + (0.5f * depth) * n);
    return true;
}

float WorldShape::DistanceTo(Vector2 p) const {
    if (count_ == 1 && std::isfinite(v_[0].x) && std::isfinite(v_[0].y) && std::isfinite(p.x) && std::isfinite(p.y)) {
        // A circle: GJK between two points gives the distance of the points.
        const float d = b2Distance(v_[0], B(p));
        return d <= kCoreTouch ? 0.0f : std::max(0.0f, d - radius_);
    }
    b2DistanceInput in;
    in.proxyA.Set(v_, count_, radius_);
    // The proxy keeps a pointer to its vertices, so this point must outlive the b2Distance call.
    b2Vec2 point = B(p);
    in.proxyB.Set(&point, 1, 0.0f);
    in.transformA.SetIdentity();
    in.transformB.SetIdentity();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput d;
    b2Distance(&d, &cache, &in);
    if (d.distance <= kCoreTouch) return 0.0f;
    return std::max(0.0f, d.distance - radius_);
}

bool WorldShape::RayCast(Vector2 p1, Vector2 p2, float& fraction, Vector2& normal) const {
    b2RayCastInput in;
    in.p1 = B(p1);
    in.p2 = B(p2);
    in.maxFraction = 1.0f;
    b2Transform identity;
    identity.SetIdentity();
    bool hit = false;
    // Above the largest allowed fraction, 1, so the first hit replaces it.
    float best = 2.0f;
    b2Vec2 bestNormal{0, 0};

    auto circle = [&](b2Vec2 c, float r) {
        b2CircleShape shape;
        shape.m_p = c;
        shape.m_radius = r;
        b2RayCastOutput o;
        if (shape.RayCast(&o, in, identity, 0) && o.fraction < best) {
            best = o.fraction;
            bestNormal = o.normal;
            hit = true;
        }
    };
    auto polygon = [&](const b2Vec2* pts) {
        b2PolygonShape shape;
        shape.m_count = 4;
        for (int i = 0; i < 4; ++i) shape.m_vertices[i] = pts[i];
        for (int i = 0; i < 4; ++i) {
            b2Vec2 e = pts[(i + 1) % 4] - pts[i];
            b2Vec2 n{e.y, -e.x};
            if (n.Normalize() < b2_epsilon) return;  // degenerate: no area to enter
            shape.m_normals[i] = n;
        }
        b2RayCastOutput o;
        if (shape.RayCast(&o, in, identity, 0) && o.fraction < best) {
            best = o.fraction;
            bestNormal = o.normal;
            hit = true;
        }
    };

    if (count_ == 1) {
        circle(v_[0], radius_);
    } else if (count_ == 4) {
        polygon(v_);
    } else {
        // A capsule is two end circles and the rectangle between them. The parts share best, so
        // the earliest entry wins; rect runs counter-clockwise, as polygon needs.
        b2Vec2 axis = v_[1] - v_[0];
        axis.Normalize();
        b2Vec2 side{-axis.y * radius_, axis.x * radius_};
        b2Vec2 rect[4] = {v_[0] - side, v_[1] - side, v_[1] + side, v_[0] + side};
        if (radius_ > 0) {
            circle(v_[0], radius_);
            circle(v_[1], radius_);
            polygon(rect);
        }
    }
    // On a miss the caller's fraction and normal stay untouched.
    if (hit) {
        fraction = best;
        normal = V(bestNormal);
    }
    return hit;
}

}  // namespace engine
