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

Quaternion Quaternion::AngleAxisZ(float degrees) {
    // Euler's qy * qx comes out as exactly (+0, +0, +0, 1) here: its product
    // with qz multiplied out, with the same sine and cosine and the same
    // sums in the same order; the products by zero stay, as they decide the
    // sign of a zero.
    const float h = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    const float c = std::cos(h);
    return {1.0f * 0.0f + 0.0f * c + 0.0f * s - 0.0f * 0.0f, 1.0f * 0.0f - 0.0f * s + 0.0f * c + 0.0f * 0.0f,
            1.0f * s + 0.0f * 0.0f - 0.0f * 0.0f + 0.0f * c, 1.0f * c - 0.0f * 0.0f - 0.0f * 0.0f - 0.0f * s};
}

Quaternion Quaternion::operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y,
            w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w,
            w * q.w - x * q.x - y * q.y - z * q.z};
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
