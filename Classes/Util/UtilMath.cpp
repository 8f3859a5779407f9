// UtilMath: lrand48 yields 0 … 2^31 − 1; scaled in float arithmetic, the top values
// round up to 1.0, which the [0, 1) operations below keep out.

#include "Util/UtilMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using frond::Rect;
using frond::Vec2;

namespace {

constexpr float kTwoToMinus31 = 1.0f / 2147483648.0f;
constexpr long long kLrandRange = 2147483648LL;  // lrand48 yields [0, 2^31); long is 32 bits in the browser

// The largest float below 1, the top of every [0, 1) draw.
const float kBelowOne = std::nextafter(1.0f, 0.0f);

}  // namespace

double mult(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (static_cast<double>(a.x) - c.x) * (static_cast<double>(b.y) - c.y) -
           (static_cast<double>(b.x) - c.x) * (static_cast<double>(a.y) - c.y);
}

bool IsLineSegmentCross(const Vec2& p1, const Vec2& p2, const Vec2& q1, const Vec2& q2) {
    const bool pAcrossQ = mult(p1, q2, q1) * mult(p2, q2, q1) < 0;
    const bool qAcrossP = mult(q1, p2, p1) * mult(q2, p2, p1) < 0;
    return pAcrossQ || qAcrossP;
}

float UtilMath::randZeroToOne() { return std::min(static_cast<float>(lrand48()) * kTwoToMinus31, kBelowOne); }

float UtilMath::randMinusOneToOne() { return 2 * randZeroToOne() - 1; }

int UtilMath::getRandNumber(int max, int min) {
    if (max <= min) return min;
    const float u = static_cast<float>(lrand48()) * kTwoToMinus31;
    int r = static_cast<int>(static_cast<float>(min) + u * static_cast<float>(max - min));
    if (r >= max) r = max - 1;  // u may round up to 1.0
    return std::max(r, min);
}

int UtilMath::randMax(int n) {
    if (n <= 0) return 0;
    // Reject the top draws that would make some remainders likelier than others.
    const long long limit = kLrandRange - kLrandRange % n;
    long long draw = lrand48();
    while (draw >= limit) draw = lrand48();
    return static_cast<int>(draw % n);
}

double UtilMath::round(double x) { return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

float UtilMath::getTimeByDS(float distance, float speed) { return distance / speed; }

int UtilMath::hex_char_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::int64_t UtilMath::hex_to_decimal(const char* text, int len) {
    std::uint64_t value = 0;
    for (int i = 0; text && i < len; ++i) value = value * 16 + static_cast<std::uint64_t>(hex_char_value(text[i]));
    return static_cast<std::int64_t>(value);
}

int UtilMath::getDigit(std::int64_t n) {
    if (n < 0) return 0;
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

std::int64_t UtilMath::atoi64(const char* text) { return text ? std::strtoll(text, nullptr, 10) : 0; }

unsigned char* UtilMath::IntToChar(std::uint32_t u) {
    auto* bytes = new unsigned char[4];
    bytes[0] = static_cast<unsigned char>(u >> 24);
    bytes[1] = static_cast<unsigned char>(u >> 16);
    bytes[2] = static_cast<unsigned char>(u >> 8);
    bytes[3] = static_cast<unsigned char>(u);
    return bytes;
}

int UtilMath::CharToInt(const unsigned char* bytes) { return bytes[0] * 256 + bytes[1]; }

bool UtilMath::intersect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4) {
    // Bounding boxes first: collinear segments that do not overlap fail here.
    if (std::max(p1.x, p2.x) < std::min(p3.x, p4.x) || std::max(p3.x, p4.x) < std::min(p1.x, p2.x) ||
        std::max(p1.y, p2.y) < std::min(p3.y, p4.y) || std::max(p3.y, p4.y) < std::min(p1.y, p2.y)) {
        return false;
    }
    // Neither segment may have both end points of the other strictly on one side.
    if (mult(p3, p2, p1) * mult(p2, p4, p1) < 0) return false;
    if (mult(p1, p4, p3) * mult(p4, p2, p3) < 0) return false;
    return true;
}

bool UtilMath::getCrossPoint(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, float& x, float& y) {
    if (!intersect(p1, p2, p3, p4) || !IsLineSegmentCross(p1, p2, p3, p4)) return false;
    // Lines through two points each: the crossing by Cramer's rule, numerators and the
    // denominator cut to whole numbers before dividing.
    const double d1x = p1.x - p2.x, d1y = p1.y - p2.y;
    const double d2x = p3.x - p4.x, d2y = p3.y - p4.y;
    const double c1 = static_cast<double>(p1.x) * p2.y - static_cast<double>(p1.y) * p2.x;
    const double c2 = static_cast<double>(p3.x) * p4.y - static_cast<double>(p3.y) * p4.x;
    const double denominator = std::trunc(d1x * d2y - d1y * d2x);
    if (denominator == 0) return false;
    x = static_cast<float>(std::trunc(c1 * d2x - d1x * c2) / denominator);
    y = static_cast<float>(std::trunc(c1 * d2y - d1y * c2) / denominator);
    return true;
}

bool UtilMath::intersectWithRect(const Vec2& p1, const Vec2& p2, const Rect& rect) {
    const Vec2 bottomLeft(rect.getMinX(), rect.getMinY());
    const Vec2 bottomRight(rect.getMaxX(), rect.getMinY());
    const Vec2 topLeft(rect.getMinX(), rect.getMaxY());
    const Vec2 topRight(rect.getMaxX(), rect.getMaxY());
    return intersect(p1, p2, bottomLeft, topLeft) || intersect(p1, p2, bottomLeft, bottomRight) ||
           intersect(p1, p2, topLeft, topRight) || intersect(p1, p2, bottomRight, topRight);
}

bool UtilMath::intersectWithRectOrRT(const Vec2& p1, const Vec2& p2, const Rect& rect, int mode) {
    if (mode == 0) return intersectWithRect(p1, p2, rect);
    const Vec2 bottomLeft(rect.getMinX(), rect.getMinY());
    const Vec2 bottomRight(rect.getMaxX(), rect.getMinY());
    const Vec2 topLeft(rect.getMinX(), rect.getMaxY());
    const Vec2 topRight(rect.getMaxX(), rect.getMaxY());
    if (mode == 2) {
        return intersect(p1, p2, bottomLeft, topRight) || intersect(p1, p2, bottomLeft, bottomRight) ||
               intersect(p1, p2, bottomRight, topRight);
    }
    return intersect(p1, p2, bottomLeft, topLeft) || intersect(p1, p2, bottomLeft, bottomRight) ||
           intersect(p1, p2, topLeft, bottomRight);
}

float UtilMath::getReflectionAngle(const Rect& rect, int side, float angle, float base) {
    switch (side) {
        case EM_SIDE_TYPE_1:
        case EM_SIDE_TYPE_3:
        case EM_SIDE_TYPE_5:
            return base - angle + 360;
        case EM_SIDE_TYPE_2:
        case EM_SIDE_TYPE_4:
            return std::fmod(base - angle + 540, 360.0f);
        default:
            return angle - 180;
    }
}

float UtilMath::distanceLine(const Vec2& p, const Vec2& a, const Vec2& b) {
    const double toA = p.distance(a);
    const double toB = p.distance(b);
    const double aToB = a.distance(b);
    if (toA == 0) return static_cast<float>(toB);
    // Where the foot of the perpendicular from b falls along pa: outside [0, 1] the
    // nearest point of the segment is an end point (collinear cases land here too).
    const double along = ((static_cast<double>(b.x) - p.x) * (static_cast<double>(a.x) - p.x) +
                          (static_cast<double>(b.y) - p.y) * (static_cast<double>(a.y) - p.y)) / (toA * toA);
    if (along <= 0) return static_cast<float>(toB);
    if (along >= 1) return static_cast<float>(aToB);
    if (mult(p, a, b) == 0) return 0;  // on the segment
    // Twice the triangle's area (Heron) over the base length.
    const double s = (toA + toB + aToB) / 2;
    const double areaSquared = std::max(0.0, s * (s - toA) * (s - toB) * (s - aToB));
    return static_cast<float>(2 * std::sqrt(areaSquared) / toA);
}
