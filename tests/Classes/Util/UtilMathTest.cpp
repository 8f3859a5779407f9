// Random ranges, rounding, conversions and segment geometry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Util/UtilMath.h"

using frond::Rect;
using frond::Vec2;

namespace {

// Each round draws once from the four generators, so every range is checked 20000 times in the
// same run.
TEST(UtilMathTest, RandomValuesStayInTheirRanges) {
    // The fixed seed makes draws from the drand48 family repeat from run to run, so the histogram
    // tolerance below can't pass one day and fail the next.
    srand48(12345);
    int seenLow = 0, seenHigh = 0;
    int histogram[7] = {};
    for (int i = 0; i < 20000; ++i) {
        // The upper bound comes first and is left out, the lower bound comes second and is
        // included: (10, 0) gives 0 to 9.
        const int n = UtilMath::getRandNumber(10, 0);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9);
        seenLow += n == 0;
        seenHigh += n == 9;
        const float unit = UtilMath::randZeroToOne();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const float symmetric = UtilMath::randMinusOneToOne();
        ASSERT_GE(symmetric, -1.0f);
        ASSERT_LT(symmetric, 1.0f);
        const int below = UtilMath::randMax(7);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 7);
        // The two asserts on below leave the test on a bad value, so this index stays within the 7
        // counters.
        ++histogram[below];
    }
    // With ten equally likely values each end turns up about 2000 times, so a count of 0 means
    // that the end can't be reached.
    EXPECT_GT(seenLow, 0);
    EXPECT_GT(seenHigh, 0);
    // Uniform: each of the 7 values about 2857 times; far from the 0 the old formula gave.
    for (const int count : histogram) EXPECT_NEAR(count, 20000 / 7, 300);
    // A limit of zero or less gives 0, the same answer as a limit of 1, where 0 is the only value
    // in range.
    EXPECT_EQ(UtilMath::randMax(0), 0);
    EXPECT_EQ(UtilMath::randMax(-5), 0);
    EXPECT_EQ(UtilMath::randMax(1), 0);
}

TEST(UtilMathTest, RandNumberWithAnEmptyRangeGivesItsMinimum) {
    EXPECT_EQ(UtilMath::getRandNumber(5, 5), 5);
    // With the bounds the wrong way round the second argument still wins: 8, not 3.
    EXPECT_EQ(UtilMath::getRandNumber(3, 8), 8);
    // The range from -5 up to but not including -4 holds one value. Repeating the draw catches
    // rounding towards zero, which would turn -4.5 into -4.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(UtilMath::getRandNumber(-4, -5), -5);
}

TEST(UtilMathTest, RoundsHalfAwayFromZero) {
    struct Case { double in, out; };
    // The negative halves tell this rule from floor(x + 0.5), which gives -2 for -2.5. A result of
    // -0.0 for -0.4 passes too, since it compares equal to 0.0.
    for (const Case& c : {Case{2.5, 3.0}, Case{-2.5, -3.0}, Case{2.4999, 2.0}, Case{-0.4, 0.0}, Case{0.0, 0.0},
                          Case{1.5, 2.0}, Case{-1.5, -2.0}}) {
        EXPECT_EQ(UtilMath::round(c.in), c.out) << c.in;
    }
}

TEST(UtilMathTest, HexDigitsAndNumbers) {
    EXPECT_EQ(UtilMath::hex_char_value('7'), 7);
    EXPECT_EQ(UtilMath::hex_char_value('b'), 11);
    EXPECT_EQ(UtilMath::hex_char_value('F'), 15);
    // A character that is no hex digit gives 0, so the result alone can't tell it from '0'.
    EXPECT_EQ(UtilMath::hex_char_value('g'), 0);
    EXPECT_EQ(UtilMath::hex_to_decimal("ff", 2), 255);
    EXPECT_EQ(UtilMath::hex_to_decimal("1A2b", 4), 0x1a2b);
    EXPECT_EQ(UtilMath::hex_to_decimal("1A2b", 2), 0x1a);  // only len characters
    // Zero counts as one digit, while a negative number gives 0 digits.
    EXPECT_EQ(UtilMath::getDigit(0), 1);
    EXPECT_EQ(UtilMath::getDigit(9), 1);
    EXPECT_EQ(UtilMath::getDigit(10), 2);
    EXPECT_EQ(UtilMath::getDigit(1234567890123LL), 13);
    EXPECT_EQ(UtilMath::getDigit(-5), 0);
    // This is 2^53 + 1, which a double can't hold, so parsing by way of a double would end in 992.
    // Parsing stops at the x.
    EXPECT_EQ(UtilMath::atoi64("9007199254740993x"), 9007199254740993LL);
    EXPECT_FLOAT_EQ(UtilMath::getTimeByDS(300, 600), 0.5f);
}

TEST(UtilMathTest, BigEndianBytesRoundTrip) {
    // The caller owns the returned array, and the array form of unique_ptr frees it with delete[].
    const std::unique_ptr<unsigned char[]> bytes(UtilMath::IntToChar(0x01020304u));
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[3], 4);
    // Only the first two bytes are read: 1 * 256 + 2 = 258. The bytes 3 and 4 play no part, so the
    // full number does not come back.
    EXPECT_EQ(UtilMath::CharToInt(bytes.get()), 0x0102);
}

TEST(UtilMathTest, SegmentIntersection) {
    // The two functions have separate expectations because they disagree on some rows: collinear
    // segments sharing x from 5 to 6 meet, but do not count as a cross.
    struct Case { Vec2 a, b, c, d; bool meet, cross; const char* what; };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, true, "an X"},
        {{0, 0}, {10, 0}, {10, 0}, {20, 5}, true, false, "touching at an end point"},
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true, true, "a T: one end on the other segment"},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, false, "parallel"},
        {{0, 0}, {4, 0}, {5, 0}, {9, 0}, false, false, "collinear, apart"},
        {{0, 0}, {6, 0}, {5, 0}, {9, 0}, true, false, "collinear, overlapping"},
        {{0, 0}, {10, 10}, {4, 5}, {20, 5}, true, true, "crossing near an end"},
        {{0, 0}, {10, 10}, {6, 5}, {20, 5}, false, true, "passing just beside (the lines still cross)"},
        {{0, 0}, {10, 10}, {11, 0}, {20, 5}, false, false, "boxes apart"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtilMath::intersect(c.a, c.b, c.c, c.d), c.meet) << c.what;
        // Swapping the two segments must not change the answer of intersect; IsLineSegmentCross is
        // checked in one order only.
        EXPECT_EQ(UtilMath::intersect(c.c, c.d, c.a, c.b), c.meet) << c.what << " (swapped)";
        EXPECT_EQ(IsLineSegmentCross(c.a, c.b, c.c, c.d), c.cross) << c.what;
    }
}

TEST(UtilMathTest, CrossPointOfCrossingSegments) {
    // Neither expected point has a -1 in it, so a coordinate left unwritten shows up.
    float x = -1, y = -1;
    ASSERT_TRUE(UtilMath::getCrossPoint({0, 0}, {10, 10}, {0, 10}, {10, 0}, x, y));
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 5);
    // The lines y = x / 3 and y = 10 - x / 3 meet where x = 15 and y = 5, so mixing up x and y
    // would fail here, unlike in the square case above.
    ASSERT_TRUE(UtilMath::getCrossPoint({0, 0}, {30, 10}, {0, 10}, {30, 0}, x, y));
    EXPECT_FLOAT_EQ(x, 15);
    EXPECT_FLOAT_EQ(y, 5);
    EXPECT_FALSE(UtilMath::getCrossPoint({0, 0}, {10, 0}, {0, 1}, {10, 1}, x, y));
    // Crossing by a hair: the whole-number denominator is 0, so no point is made up.
    EXPECT_FALSE(UtilMath::getCrossPoint({0, 0}, {1, 0.2f}, {0, 0.1f}, {1, 0.1f}, x, y));
}

TEST(UtilMathTest, SegmentsAgainstRectanglesAndTriangles) {
    const Rect box(0, 0, 10, 10);
    // This segment enters through the edge x = 0, the next one through y = 10.
    EXPECT_TRUE(UtilMath::intersectWithRect({-5, 5}, {5, 5}, box));
    EXPECT_TRUE(UtilMath::intersectWithRect({5, 15}, {5, 5}, box));
    EXPECT_FALSE(UtilMath::intersectWithRect({2, 2}, {8, 8}, box)) << "inside, touching no edge";
    EXPECT_FALSE(UtilMath::intersectWithRect({11, 0}, {20, 10}, box));

    // (1, 5) → (5, 7) crosses only the top-left → bottom-right diagonal (x + y = 10).
    EXPECT_FALSE(UtilMath::intersectWithRectOrRT({1, 5}, {5, 7}, box, 0));
    // Both ends lie inside the box, so no edge is touched and only a diagonal can give true. Here
    // x + y runs from 6 to 12, passing 10, while y - x stays between 4 and 2; of the modes tried,
    // only 1 tests that diagonal.
    EXPECT_FALSE(UtilMath::intersectWithRectOrRT({1, 5}, {5, 7}, box, 2));
    EXPECT_TRUE(UtilMath::intersectWithRectOrRT({1, 5}, {5, 7}, box, 1));
    // (2, 1) → (4, 5) crosses only the bottom-left → top-right diagonal (y = x).
    EXPECT_FALSE(UtilMath::intersectWithRectOrRT({2, 1}, {4, 5}, box, 0));
    // Here y - x runs from -1 to 1, passing 0, while x + y stays below 10, so mode 2 answers true
    // and mode 3 does not.
    EXPECT_TRUE(UtilMath::intersectWithRectOrRT({2, 1}, {4, 5}, box, 2));
    EXPECT_FALSE(UtilMath::intersectWithRectOrRT({2, 1}, {4, 5}, box, 3));
}

TEST(UtilMathTest, ReflectionAngles) {
    const Rect box(0, 0, 10, 10);
    // Results are not brought into 0 to 360: 510 here and -150 below come back as they are.
    EXPECT_FLOAT_EQ(UtilMath::getReflectionAngle(box, 1, 30, 180), 510);
    EXPECT_FLOAT_EQ(UtilMath::getReflectionAngle(box, 2, 30, 180), 330);
    EXPECT_FLOAT_EQ(UtilMath::getReflectionAngle(box, 4, 200, 0), 340);
    EXPECT_FLOAT_EQ(UtilMath::getReflectionAngle(box, 0, 30, 180), -150);
}

TEST(UtilMathTest, DistanceFromAPointToASegment) {
    // Despite the letters, p and a are the ends of the segment and b is the point measured from.
    struct Case { Vec2 p, a, b; float distance; const char* what; };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, 3}, 3, "above the middle"},
        {{0, 0}, {10, 0}, {5, 0}, 0, "on the segment"},
        {{0, 0}, {10, 0}, {-3, 4}, 5, "beyond p"},
        {{0, 0}, {10, 0}, {13, 4}, 5, "beyond a"},
        {{0, 0}, {10, 0}, {14, 0}, 4, "collinear beyond a"},
        {{2, 2}, {2, 2}, {5, 6}, 5, "a segment of one point"},
    };
    // Past an end the distance is to that end, not to the endless line: (-3, 4) is 5 from (0, 0),
    // though only 4 from the x axis. A segment of one point has length 0, so nothing may be
    // divided by its length.
    for (const Case& c : cases) EXPECT_NEAR(UtilMath::distanceLine(c.p, c.a, c.b), c.distance, 1e-4) << c.what;
}

}  // namespace
