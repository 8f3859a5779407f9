// Value cells: literals, arithmetic, comparison and logic.

#include <gtest/gtest.h>

#include <string>

#include "Model/Condition.h"
#include "Model/Formula.h"
#include "Model/IntEnc.h"
#include "support/EngineFixture.h"

namespace {

// Builds value cells from short texts, combines them with an operator given as text, and checks
// both the type and the value of the resulting cell. Most tests are tables: each row holds two
// operands, an operator and the expected result, and a loop runs them all through the same path.
// Later tests bind cells to variables instead of text and check that a cell follows the variable
// it points to.
Condition* literal(const std::string& text) { return Condition::create(text); }

TEST(ConditionTest, LiteralsTakeTheirTypeFromTheText) {
    struct Case { const char* text; DataType type; };
    // A decimal point makes a float, a leading quote makes a text and an empty text makes a bool.
    // Trailing letters are dropped from a number, so "-4x" is the integer -4.
    const Case cases[] = {
        {"3.0", DATA_TYPE_FLOAT}, {"3", DATA_TYPE_INT},    {"", DATA_TYPE_BOOL},
        {"\"ab\"", DATA_TYPE_STRING}, {"\"", DATA_TYPE_STRING}, {"-4x", DATA_TYPE_INT},
    };
    for (const Case& c : cases) EXPECT_EQ(literal(c.text)->getType(), c.type) << c.text;
    EXPECT_EQ(literal("\"ab\"")->getValue<std::string>(), "ab");
    EXPECT_EQ(literal("\"")->getValue<std::string>(), "") << "a lone quote is the empty text";
    EXPECT_FALSE(literal("")->getValue<bool>());
    EXPECT_EQ(literal("-4x")->getValue<int>(), -4);
    EXPECT_FLOAT_EQ(literal("3")->getValue<float>(), 3.0f) << "an integer cell read as float";
}

TEST(ConditionTest, Arithmetic) {
    // The expected value is a float in every row, since integer cells can be read as floats too;
    // the type column tells 3 from 3.0.
    struct Case { const char* left; const char* op; const char* right; DataType type; float value; };
    // Two integers stay an integer and division cuts toward zero, so 7/2 is 3 and -7/2 is -3. One
    // float operand makes the result a float. A power is a float even for two integers, as in
    // 2^10.
    const Case cases[] = {
        {"7", "/", "2", DATA_TYPE_INT, 3},       {"7.0", "/", "2", DATA_TYPE_FLOAT, 3.5f},
        {"1", "+", "0.5", DATA_TYPE_FLOAT, 1.5f}, {"1", "+", "2", DATA_TYPE_INT, 3},
        {"5", "-", "8", DATA_TYPE_INT, -3},      {"3", "*", "4", DATA_TYPE_INT, 12},
        {"1.5", "*", "2", DATA_TYPE_FLOAT, 3},   {"2", "^", "10", DATA_TYPE_FLOAT, 1024},
        {"4.0", "^", "0.5", DATA_TYPE_FLOAT, 2}, {"-7", "/", "2", DATA_TYPE_INT, -3},
    };
    for (const Case& c : cases) {
        Condition* result = literal(c.left)->compute(c.op, literal(c.right));
        EXPECT_EQ(result->getType(), c.type) << c.left << c.op << c.right;
        EXPECT_FLOAT_EQ(result->getValue<float>(), c.value) << c.left << c.op << c.right;
    }
}

TEST(ConditionTest, IntegerDivisionByZeroGivesZeroAndALine) {
    // The capture has to exist before the division, so that the logged error line lands in it.
    testing_support::LogCapture log;
    Condition* result = literal("7")->compute("/", literal("0"));
    EXPECT_EQ(result->getType(), DATA_TYPE_INT);
    EXPECT_EQ(result->getValue<int>(), 0);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(ConditionTest, Comparisons) {
    struct Case { const char* left; const char* op; const char* right; bool result; };
    // A text and a number don't compare: both == and != give false, so != is not simply the
    // opposite of ==. A single = works like ==, !< means at least and !> means at most. An empty
    // text is false, so it equals 0.
    const Case cases[] = {
        {"3", "==", "3", true},          {"3", "=", "4", false},           {"3", "!=", "4", true},
        {"3.0", "==", "3", true},         {"3", "==", "3.0", true},          {"\"a\"", "==", "\"a\"", true},
        {"\"a\"", "<", "\"b\"", true},    {"\"b\"", ">=", "\"b\"", true},    {"2", ">", "1", true},
        {"2", "<", "1", false},          {"2", "!<", "2", true},            {"2", "!>", "1", false},
        {"1.5", "<=", "2", true},         {"2", ">", "1.5", true},           {"\"3\"", "==", "3", false},
        {"3", "==", "\"3\"", false},      {"3", "!=", "\"3\"", false},       {"", "==", "0", true},
        {"1", "&&", "", false},          {"1", "||", "", true},             {"\"x\"", "&&", "2", true},
    };
    for (const Case& c : cases) {
        Condition* result = literal(c.left)->compute(c.op, literal(c.right));
        ASSERT_EQ(result->getType(), DATA_TYPE_BOOL) << c.left << c.op << c.right;
        EXPECT_EQ(result->getValue<bool>(), c.result) << c.left << " " << c.op << " " << c.right;
    }
}

TEST(ConditionTest, UnknownOperatorsAndNonNumbersGiveTheLeftCell) {
    Condition* left = literal("3");
    // These compare pointers: the very same left cell comes back, not a copy and not an empty
    // result. A caller can't tell a failed operation by checking for null.
    EXPECT_EQ(left->compute("%", literal("2")), left);
    EXPECT_EQ(left->compute("+", literal("\"x\"")), left);
    EXPECT_EQ(left->compute("+", nullptr), left);
}

TEST(ConditionTest, CellsOnMemberStorage) {
    IntEnc score(40);
    float speed = 1.5f;
    // The cell is given the variable's address, so the variable must live as long as the cell is
    // read. That is why the product below is 2 * 3 = 6 after the change, not 40 * 3.
    Condition* scoreCell = Condition::create(DATA_TYPE_INT, &score, "score");
    Condition* speedCell = Condition::create(DATA_TYPE_FLOAT, &speed, "speed");
    EXPECT_EQ(scoreCell->getName(), "score");
    EXPECT_EQ(scoreCell->compute("+", speedCell)->getValue<float>(), 41.5f);
    score.setValue(2);
    EXPECT_EQ(scoreCell->compute("*", literal("3"))->getValue<int>(), 6) << "reads the member as it is now";
    // The typed accessor gives null for a cell of another type, while getValue<float> converts an
    // integer.
    EXPECT_EQ(scoreCell->floatValue(), nullptr) << "typed access refuses another type";
    EXPECT_EQ(Condition::createByValue(DATA_TYPE_INT, IntEnc(5))->getValue<int>(), 5);
    EXPECT_TRUE(Condition::createByValue(DATA_TYPE_BOOL, true)->getValue<bool>());
}

TEST(ConditionTest, FormulaAndIntEnc) {
    Formula formula("a + b");
    EXPECT_EQ(formula.getStringValue(), "a + b");
    // Storing the text does not compute it: the value stays 0 until setValue gives one.
    EXPECT_FLOAT_EQ(formula.getValue(false), 0.0f);
    formula.setValue(2.5f);
    EXPECT_FLOAT_EQ(formula.getValue(true), 2.5f);

    IntEnc cell;
    EXPECT_EQ(cell.getValue(), 0);
    // A write through asInt reaches the cell itself, so the 9 is read back from it.
    cell.asInt().setValue(9);
    EXPECT_EQ(static_cast<int>(cell), 9);
}

}  // namespace
