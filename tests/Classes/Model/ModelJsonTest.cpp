// Reflective records: generic setters, copies, the JSON mapping both ways, and the
// class registry.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "Model/ClassFactory.h"
#include "Model/DataBase.h"
#include "Model/ModelArray.h"
#include "Model/ModelBase.h"
#include "Model/NavicatDictionary.h"
#include "Model/NavicatDictionaryInfo.h"
#include "Model/SynchronousData.h"
#include "engine/base/RefPtr.h"
#include "support/EngineFixture.h"

namespace {

// Checks records that register their members under names, each with a type tag and an address, so
// that setters, copies and JSON work without knowing the class. Roster and Branch register their
// members in the constructor and their class names through static objects, which lets deSerialize
// make array elements from a name. The tests then run an operation on a record and read its
// members back. New records are held through adopt, whose RefPtr takes its own reference before
// the creator's is released, so the object lives exactly as long as someone holds it.
template <class T>
frond::RefPtr<T> adopt(T* object) {
    frond::RefPtr<T> held(object);
    object->release();
    return held;
}

// A record with one member of every type tag.
class Roster : public ModelBase {
public:
    // The member initialisers have run by now, so entries and owner already exist when their
    // pointers are registered.
    Roster() { Roster::setPropertys(); }
    std::string getClassName() const override { return "Roster"; }
    void setPropertys() override {
        setProperty("count", DATA_TYPE_INT, &count);
        setProperty("title", DATA_TYPE_STRING, &title);
        setProperty("scores", DATA_TYPE_INT_LIST, &scores);
        setProperty("tags", DATA_TYPE_STRING_LIST, &tags);
        // The array itself is registered, not the RefPtr: putting another array into entries later
        // would leave the registration with the old one. The last argument names the class made
        // for an element.
        setProperty("entries", DATA_TYPE_ARRAY, entries.get(), "NavicatDictionary");
        setProperty("owner", DATA_TYPE_OBJECT, owner.get());
        setProperty("ratio", DATA_TYPE_FLOAT, &ratio);
        setProperty("active", DATA_TYPE_BOOL, &active);
    }
    static ModelBase* createInstance(const std::string&) { return new Roster(); }

    IntEnc count;
    std::string title;
    std::vector<int> scores;
    std::vector<std::string> tags;
    frond::RefPtr<ModelArray> entries = adopt(new ModelArray());
    frond::RefPtr<DataBase> owner = adopt(new DataBase());
    float ratio = 0;
    bool active = false;
};

// A record whose array holds records of its own class: nesting without end.
class Branch : public ModelBase {
public:
    Branch() { Branch::setPropertys(); }
    std::string getClassName() const override { return "Branch"; }
    void setPropertys() override {
        setProperty("depth", DATA_TYPE_INT, &depth);
        // The elements are of this same class, so reading one child reads its children in turn.
        setProperty("children", DATA_TYPE_ARRAY, children.get(), "Branch");
    }
    static ModelBase* createInstance(const std::string&) { return new Branch(); }

    IntEnc depth;
    frond::RefPtr<ModelArray> children = adopt(new ModelArray());
};

DynamicClass registerRoster("Roster", &Roster::createInstance);
// The name must equal the one given for children in setPropertys, or no element could be made from
// it.
DynamicClass registerBranch("Branch", &Branch::createInstance);

// Answers with a class other than the name asked for, so a second registration under a taken name
// can be told from the first.
ModelBase* makeDataBaseInstead(const std::string&) { return new DataBase(); }

// Parse copies the strings into the document, so the text may be a temporary. A document cannot be
// copied, so it leaves by move.
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

// Reading overwrites the whole record: the id and key set beforehand give way to -1 and an empty
// string although the text names neither.
TEST(ModelJsonTest, AnEmptyObjectGivesTheDefaults) {
    auto entry = adopt(new NavicatDictionary());
    entry->setId(5);
    entry->setKey("stale");
    EXPECT_EQ(entry->deSerialize("{}"), 0);
    EXPECT_EQ(entry->getId(), -1);
    EXPECT_EQ(entry->getKey(), "");
    EXPECT_EQ(entry->getValue(), "");
}

TEST(ModelJsonTest, EmptyStringsAreNotWritten) {
    auto info = adopt(new NavicatDictionaryInfo());
    info->setId(7);
    std::string out;
    EXPECT_EQ(info->serialize(out), R"({"id":7})");
    EXPECT_EQ(out, R"({"id":7})");
}

TEST(ModelJsonTest, RecordsRoundTrip) {
    auto sent = adopt(new SynchronousData());
    // The last four integers differ, so two members swapped on the way would show. The quotes and
    // the accented letter put the escaping to the test.
    sent->initData(12, "UPDATE t SET a = \"1\";", "sync \u00e9", 1, 2, 3, 4);
    std::string json;
    sent->serialize(json);

    auto received = adopt(new SynchronousData());
    ASSERT_EQ(received->deSerialize(json), 0);
    EXPECT_EQ(received->getId(), 12);
    EXPECT_EQ(received->getSqlStr(), "UPDATE t SET a = \"1\";");
    EXPECT_EQ(received->getName(), "sync \u00e9");
    EXPECT_EQ(received->getIsInfo(), 1);
    EXPECT_EQ(received->getType(), 2);
    EXPECT_EQ(received->getStatementType(), 3);
    EXPECT_EQ(received->getSqlId(), 4);

    const rapidjson::Document written = parse(json);
    ASSERT_TRUE(written.IsObject());
    EXPECT_EQ(written.MemberCount(), 7u);
    EXPECT_TRUE(written["is_info"].IsInt());
}

TEST(ModelJsonTest, EveryTypeTagReadsFromJson) {
    auto roster = adopt(new Roster());
    // Both get values that differ from the JSON below and from the class defaults, so a read or a
    // reset would show.
    roster->ratio = 0.25f;
    roster->active = true;
    ASSERT_EQ(roster->deSerialize(R"({
        "count": 3, "title": "  spaced  ", "scores": [4, null, "x", 6], "tags": ["a", 7, "c"],
        "entries": [{"id": 1, "key": "k1", "value": "v1"}, 5, {"id": 2}],
        "owner": {"id": 9, "version": 2}, "ratio": 9.5, "active": false})"),
              0);
    EXPECT_EQ(roster->count, 3);
    EXPECT_EQ(roster->title, "spaced") << "strings are trimmed of spaces";
    // Elements of another kind keep their place here as 0 or an empty string, so later indexes
    // stay as in the JSON; in entries they are left out and the rest moves up.
    EXPECT_EQ(roster->scores, (std::vector<int>{4, 0, 0, 6}));
    EXPECT_EQ(roster->tags, (std::vector<std::string>{"a", "", "c"}));
    ASSERT_EQ(roster->entries->count(), 2u) << "the element that is not an object is skipped";
    auto* first = dynamic_cast<NavicatDictionary*>(roster->entries->getObjectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getKey(), "k1");
    auto* second = dynamic_cast<NavicatDictionary*>(roster->entries->getObjectAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getId(), 2);
    EXPECT_EQ(second->getKey(), "");
    EXPECT_EQ(roster->owner->getId(), 9);
    EXPECT_EQ(roster->owner->getVersion(), 2);
    EXPECT_FLOAT_EQ(roster->ratio, 0.25f) << "floats are not read";
    EXPECT_TRUE(roster->active) << "bools are not read";

    // Written back: integers, non-empty strings and the array of records only.
    std::string out;
    const rapidjson::Document written = parse(roster->serialize(out));
    ASSERT_TRUE(written.IsObject());
    EXPECT_EQ(written.MemberCount(), 3u) << out;
    EXPECT_EQ(written["count"].GetInt(), 3);
    EXPECT_STREQ(written["title"].GetString(), "spaced");
    ASSERT_TRUE(written["entries"].IsArray());
    EXPECT_STREQ(written["entries"][0]["key"].GetString(), "k1");
}

TEST(ModelJsonTest, MembersOfTheWrongKindGiveTheDefaults) {
    auto entry = adopt(new NavicatDictionary());
    // The text "12" is not converted to a number here, although setPropertyValue does convert text
    // for an integer member.
    EXPECT_EQ(entry->deSerialize(R"({"id":"12","key":5,"value":null})"), 0);
    EXPECT_EQ(entry->getId(), -1);
    EXPECT_EQ(entry->getKey(), "");
    EXPECT_EQ(entry->deSerialize(R"({"id":12.9})"), 0);
    EXPECT_EQ(entry->getId(), 12) << "a fraction is cut to an integer";
}

// An accepted object would reset an absent id to -1, so the id staying at 4 shows that the record
// was not touched before the text was refused.
TEST(ModelJsonTest, TextThatIsNotAnObjectChangesNothing) {
    auto entry = adopt(new NavicatDictionary());
    entry->setId(4);
    for (const char* text : {"", "[1,2]", "{\"id\":", "{} trailing", "null", "\"id\""}) {
        testing_support::LogCapture log;
        EXPECT_EQ(entry->deSerialize(text), -1) << text;
        EXPECT_EQ(entry->getId(), 4) << text;
        EXPECT_EQ(log.errors().size(), 1u) << text;
    }
}

TEST(ModelJsonTest, DeepNestingStopsAtTheLimit) {
    std::string json;
    const int levels = 200;
    // With two levels this would build {"depth":0,"children":[{"depth":1,"children":[{}]}]}: one
    // object per level and an empty one at the bottom.
    for (int i = 0; i < levels; ++i) json += R"({"depth":)" + std::to_string(i) + R"(,"children":[)";
    json += "{}";
    for (int i = 0; i < levels; ++i) json += "]}";
    auto root = adopt(new Branch());
    testing_support::LogCapture log;
    // Reaching the limit is no failure: the call returns 0, the records above the limit are kept,
    // and the cut is only logged.
    ASSERT_EQ(root->deSerialize(json), 0);
    int depth = 0;
    // A step goes down to the first child, so depth ends as the number of records below the root.
    // The null check in the body must come before the condition reads node again.
    for (Branch* node = root.get(); node->children->count() > 0; ++depth) {
        node = dynamic_cast<Branch*>(node->children->getObjectAtIndex(0));
        ASSERT_NE(node, nullptr);
    }
    EXPECT_EQ(depth, ModelBase::kMaxNestingDepth);
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(ModelJsonTest, GenericSettersFollowTheTypeTags) {
    auto roster = adopt(new Roster());
    struct Case { const char* name; DataType type; };
    for (const Case& c : {Case{"count", DATA_TYPE_INT}, Case{"title", DATA_TYPE_STRING}, Case{"entries", DATA_TYPE_ARRAY},
                          Case{"owner", DATA_TYPE_OBJECT}, Case{"ratio", DATA_TYPE_FLOAT}, Case{"nothing", DATA_TYPE_NONE}}) {
        EXPECT_EQ(roster->getPropertyType(c.name), c.type) << c.name;
    }
    roster->setPropertyValue("count", 41);
    EXPECT_EQ(roster->count, 41);
    roster->setPropertyValue("count", std::string("17 apples"));
    EXPECT_EQ(roster->count, 17);
    roster->setPropertyValue("ratio", std::string("2.5e1"));
    EXPECT_FLOAT_EQ(roster->ratio, 25);
    roster->setPropertyValue("title", std::string("  two words "));
    EXPECT_EQ(roster->title, "two words");
    roster->setPropertyValue("title", 3);  // an integer setter on a string member: ignored
    EXPECT_EQ(roster->title, "two words");
    roster->setPropertyValue("nothing", std::string("x"));  // unregistered: ignored

    auto extra = adopt(new ModelArray());
    // The temporary RefPtr lets go at the end of this line, so the array has to hold its own
    // reference to the record.
    extra->addObject(adopt(new NavicatDictionary()).get());
    roster->setPropertyValue("entries", extra.get());
    roster->setPropertyValue("entries", extra.get());
    EXPECT_EQ(roster->entries->count(), 2u) << "each call appends";
    roster->setPropertyValue("entries", roster->entries.get());
    EXPECT_EQ(roster->entries->count(), 2u) << "an array appended to itself is left alone";

    auto owner = adopt(new DataBase());
    owner->setId(8);
    roster->setPropertyValue("owner", owner.get());
    EXPECT_EQ(roster->owner->getId(), 8);
    EXPECT_NE(roster->owner.get(), owner.get()) << "the nested record copies the given one";
}

TEST(ModelJsonTest, CopiesGoMemberByMemberByName) {
    auto source = adopt(new NavicatDictionaryInfo());
    source->setId(3);
    source->setKey("k");
    source->setDes("d");
    auto target = adopt(new NavicatDictionary());
    target->setValue("old");
    // Members are matched by name and not by class: id and key exist in both records, while the
    // source has no value to give.
    target->copyWithOther(source.get());
    EXPECT_EQ(target->getId(), 3);
    EXPECT_EQ(target->getKey(), "k");
    EXPECT_EQ(target->getValue(), "") << "members the other lacks become empty";

    auto base = adopt(new DataBase());
    base->setVersion(6);
    base->copyWithOther(source.get());
    EXPECT_EQ(base->getId(), 3);
    // A missing integer becomes 0 in a copy, while reading JSON gives an absent id -1.
    EXPECT_EQ(base->getVersion(), 0);
}

TEST(ModelJsonTest, ObjectsFromAMapOfValues) {
    auto entry = adopt(new NavicatDictionary());
    entry->setId(5);
    entry->setKey("base");
    entry->setValue("keep");
    // A key is the class name, a dot and the member name, and entries for another class are passed
    // over. An empty text or a zero counts as not given, so a map cannot clear a member.
    const ModelValueMap map = {
        {"NavicatDictionary.key", "fromMap"}, {"NavicatDictionary.value", ""}, {"NavicatDictionary.id", 0},
        {"OtherClass.key", "ignored"},
    };
    ModelBase* made = entry->getObjectWithMapInfo(map);
    auto* copy = dynamic_cast<NavicatDictionary*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, entry.get());
    EXPECT_EQ(copy->getKey(), "fromMap");
    EXPECT_EQ(copy->getValue(), "keep") << "an empty text leaves the copy";
    EXPECT_EQ(copy->getId(), 5) << "a zero leaves the copy";

    const ModelValueMap numbers = {{"NavicatDictionary.id", std::string("44")}};
    EXPECT_EQ(dynamic_cast<NavicatDictionary*>(entry->getObjectWithMapInfo(numbers))->getId(), 44);
}

TEST(ModelJsonTest, TheRegistryKnowsTheRecordClasses) {
    ClassFactory* factory = ClassFactory::getInstance();
    for (const char* name : {"DataBase", "SynchronousData", "NavicatDictionary", "NavicatDictionaryInfo", "ModelBase"}) {
        ModelBase* made = factory->getClassByName(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->getClassName(), name);
    }
    EXPECT_EQ(factory->getClassByName("NoSuchClass"), nullptr);
    // If this second registration won, the record made below would call itself "DataBase".
    factory->registClass("NavicatDictionary", &makeDataBaseInstead);
    EXPECT_EQ(factory->getClassByName("NavicatDictionary")->getClassName(), "NavicatDictionary")
        << "the first registration is kept";
}

}  // namespace
