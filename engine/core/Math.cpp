#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Rotation applied around z first, then x, then y: q = qy * qx * qz.
    float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y,
            w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w,
            w * q.w - x * q.x - y * q.y - z * q.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v)
    float ux = x, uy = y, uz = z;
    float cx = uy * v.z - uz * v.y, cy = uz * v.x - ux * v.z, cz = ux * v.y - uy * v.x;
    float c2x = uy * cz - uz * cy, c2y = uz * cx - ux * cz, c2z = ux * cy - uy * cx;
    return {v.x + 2 * (w * cx + c2x), v.y + 2 * (w * cy + c2y), v.z + 2 * (w * cz + c2z)};
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0.0f;
    return a;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::asin(sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

}  // namespace engine
