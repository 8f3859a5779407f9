#pragma once
// UtilMath: random numbers from the C library's lrand48 (never seeded here), rounding,
// hexadecimal and byte conversions, and 2-D segment geometry on design-unit points.

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

// (a − c) × (b − c): positive when a, b turn counter-clockwise around c.
double mult(const frond::Vec2& a, const frond::Vec2& b, const frond::Vec2& c);
// Whether p1 and p2 lie strictly on opposite sides of the line q1q2, or q1 and q2
// strictly on opposite sides of the line p1p2.
bool IsLineSegmentCross(const frond::Vec2& p1, const frond::Vec2& p2, const frond::Vec2& q1, const frond::Vec2& q2);

class UtilMath {
public:
    // The side numbers getReflectionAngle distinguishes.
    enum EM_SIDE_TYPE {
        EM_SIDE_TYPE_NONE = 0,
        EM_SIDE_TYPE_1 = 1,
        EM_SIDE_TYPE_2 = 2,
        EM_SIDE_TYPE_3 = 3,
        EM_SIDE_TYPE_4 = 4,
        EM_SIDE_TYPE_5 = 5,
    };

    // Uniform in [0, 1).
    static float randZeroToOne();
    // Uniform in [−1, 1).
    static float randMinusOneToOne();
    // An integer in [min, max − 1] for max > min; min when the range is empty.
    static int getRandNumber(int max, int min);
    // A uniform integer in [0, n − 1]; 0 when n ≤ 0.
    static int randMax(int n);

    // Half away from zero: 2.5 → 3, −2.5 → −3.
    static double round(double x);
    static float getTimeByDS(float distance, float speed);

    // '0'–'9', 'a'–'f', 'A'–'F' to 0–15; anything else 0.
    static int hex_char_value(char c);
    // The first `len` characters read as hexadecimal (wrapping beyond 64 bits).
    static std::int64_t hex_to_decimal(const char* text, int len);
    // Decimal digits of n > 0; 1 for 0; 0 for negative n.
    static int getDigit(std::int64_t n);
    static std::int64_t atoi64(const char* text);
    // A new 4-byte big-endian copy of u; the caller frees it with delete[].
    static unsigned char* IntToChar(std::uint32_t u);
    // bytes[0] × 256 + bytes[1].
    static int CharToInt(const unsigned char* bytes);

    // Segments p1p2 and p3p4 meet; touching counts.
    static bool intersect(const frond::Vec2& p1, const frond::Vec2& p2, const frond::Vec2& p3, const frond::Vec2& p4);
    // The crossing point of two segments that properly cross; false otherwise
    // (also for a crossing so shallow that its whole-number denominator is 0).
    static bool getCrossPoint(const frond::Vec2& p1, const frond::Vec2& p2, const frond::Vec2& p3,
                              const frond::Vec2& p4, float& x, float& y);
    // The segment meets the left, bottom, top or right edge of the rectangle.
    static bool intersectWithRect(const frond::Vec2& p1, const frond::Vec2& p2, const frond::Rect& rect);
    // Mode 0: the rectangle's edges; mode 2: the right triangle bottom-left → top-right
    // diagonal, bottom and right edges; other modes: the triangle of the left edge, the
    // bottom edge and the top-left → bottom-right diagonal.
    static bool intersectWithRectOrRT(const frond::Vec2& p1, const frond::Vec2& p2, const frond::Rect& rect, int mode);
    static float getReflectionAngle(const frond::Rect& rect, int side, float angle, float base);
    // Distance from b to the segment pa.
    static float distanceLine(const frond::Vec2& p, const frond::Vec2& a, const frond::Vec2& b);
};
