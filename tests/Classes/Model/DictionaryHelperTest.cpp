// JSON readers: members and elements that are missing, null or of another kind give
// the default instead of an assertion.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "Model/DictionaryHelper.h"

namespace {

// Reads one small JSON document, parsed anew before a test runs, through the shared
// DictionaryHelper. A reader is given a container, a key or index, and a default that comes back
// when the value cannot serve. Nested objects are handed back as values, null where nothing fits,
// so the result can go straight into the next reader. Defaults such as -1, 7 and "d" do not occur
// in the document, so a value read can be told from a fallback.
class DictionaryHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        document_.Parse(R"({"n": 4, "f": 2.5, "b": true, "s": "text", "z": null, "big": 1e30,
                            "list": [1, "two", null, 3.5, true, {"k": 1}], "sub": {"k": "v"}})");
        // A failed parse leaves the fresh document null, and the checks that expect a default
        // would still pass, so the test stops here.
        ASSERT_TRUE(document_.IsObject());
    }
    rapidjson::Document document_;
    DictionaryHelper* json = DictionaryHelper::getInstance();
};

TEST_F(DictionaryHelperTest, MemberReaders) {
    EXPECT_EQ(json->getIntValue_json(document_, "n", -1), 4);
    // Together with 3.5 read as 3 in the array test, this shows that the fraction is dropped and
    // not rounded.
    EXPECT_EQ(json->getIntValue_json(document_, "f", -1), 2);
    EXPECT_EQ(json->getIntValue_json(document_, "big", -1), 2147483647) << "clamped, not undefined";
    EXPECT_EQ(json->getIntValue_json(document_, "s", -1), -1);
    EXPECT_EQ(json->getIntValue_json(document_, "z", -1), -1);
    EXPECT_EQ(json->getIntValue_json(document_, "missing", -1), -1);
    EXPECT_FLOAT_EQ(json->getFloatValue_json(document_, "f", 0), 2.5f);
    EXPECT_FLOAT_EQ(json->getFloatValue_json(document_, "s", 7), 7);
    EXPECT_TRUE(json->getBooleanValue_json(document_, "b", false));
    EXPECT_TRUE(json->getBooleanValue_json(document_, "n", false));
    EXPECT_FALSE(json->getBooleanValue_json(document_, "s", false));
    EXPECT_EQ(json->getStringValue_json(document_, "s", "d"), "text");
    EXPECT_EQ(json->getStringValue_json(document_, "n", "d"), "d");
    EXPECT_EQ(json->getStringValue_json(document_, "z", "d"), "d");
    EXPECT_EQ(json->getStringValue_json(document_["list"], "s", "d"), "d") << "an array has no members";
}

TEST_F(DictionaryHelperTest, ArrayReaders) {
    EXPECT_EQ(json->getArrayCount_json(document_, "list", -1), 6);
    // An object is not counted as an array: sub gives the default, not its member count of 1.
    EXPECT_EQ(json->getArrayCount_json(document_, "sub", -1), -1);
    struct Case { int index; int number; const char* text; };
    // Indexes 9 and -1 lie outside 0 to 5 on either side. The 3.5 at index 3 serves the integer
    // reader but gives the text reader its default.
    for (const Case& c : {Case{0, 1, "d"}, Case{1, -1, "two"}, Case{2, -1, "d"}, Case{3, 3, "d"}, Case{9, -1, "d"},
                          Case{-1, -1, "d"}}) {
        EXPECT_EQ(json->getIntValueFromArray_json(document_, "list", c.index, -1), c.number) << c.index;
        EXPECT_EQ(json->getStringValueFromArray_json(document_, "list", c.index, "d"), c.text) << c.index;
    }
    EXPECT_FLOAT_EQ(json->getFloatValueFromArray_json(document_, "list", 3, 0), 3.5f);
    EXPECT_TRUE(json->getBoolValueFromArray_json(document_, "list", 4, false));
    const rapidjson::Value& element = json->getDictionaryFromArray_json(document_, "list", 5);
    ASSERT_TRUE(element.IsObject());
    EXPECT_EQ(json->getIntValue_json(element, "k", 0), 1);
    EXPECT_TRUE(json->getDictionaryFromArray_json(document_, "list", 2).IsNull());
}

TEST_F(DictionaryHelperTest, SubDictionariesAndExistence) {
    const rapidjson::Value& sub = json->getSubDictionary_json(document_, "sub");
    EXPECT_EQ(json->getStringValue_json(sub, "k", ""), "v");
    const rapidjson::Value& none = json->getSubDictionary_json(document_, "missing");
    EXPECT_TRUE(none.IsNull());
    // none is already null, so the inner call yields null again and the outer one falls back to
    // "d".
    EXPECT_EQ(json->getStringValue_json(json->getSubDictionary_json(none, "k"), "x", "d"), "d") << "chains safely";

    EXPECT_TRUE(json->checkObjectExist_json(document_));
    EXPECT_FALSE(json->checkObjectExist_json(document_["z"]));
    EXPECT_TRUE(json->checkObjectExist_json(document_, "z")) << "the member exists, even if null";
    EXPECT_FALSE(json->checkObjectExist_json(document_, "missing"));
    EXPECT_TRUE(json->checkObjectExist_json(document_["list"], 5));
    // Six elements give the valid indexes 0 to 5, so 6 is the first one past the end.
    EXPECT_FALSE(json->checkObjectExist_json(document_["list"], 6));
    EXPECT_FALSE(json->checkObjectExist_json(document_["list"], -1));
    EXPECT_FALSE(json->checkObjectExist_json(document_["sub"], 0));
}

}  // namespace
