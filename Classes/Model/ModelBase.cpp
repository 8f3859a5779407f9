// ModelBase: generic member access and the JSON mapping.

#include "Model/ModelBase.h"

#include <cstdlib>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Model/ClassFactory.h"
#include "Model/DictionaryHelper.h"
#include "Model/ModelArray.h"
#include "Util/StringUtil.h"
#include "engine/base/Log.h"

using namespace frond;

namespace {

// Drives generic access, copying and JSON through the property map, so a record class needs no
// code of its own beyond registering its members. Each operation walks the map or looks up one
// name, then picks its branch by which typed pointer the cell gives. Reading parses the whole text
// first and then fills members through setPropertyValue or straight into lists, creating array
// elements through the ClassFactory. writeObject and readObject call themselves for contained
// records.
DynamicClass registerModelBase("ModelBase", &ModelBase::createInstance);

}  // namespace

ModelBase* ModelBase::createInstance(const std::string& className) { return new ModelBase(); }

DataType ModelBase::getPropertyType(const std::string& name) const {
    Condition* cell = getCondition(name);
    return cell ? cell->getType() : DATA_TYPE_NONE;
}

// An unknown name or a member that is not an integer is ignored without a log line.
void ModelBase::setPropertyValue(const std::string& name, int number) {
    Condition* cell = getCondition(name);
    if (IntEnc* member = cell ? cell->intValue() : nullptr) member->setValue(number);
}

void ModelBase::setPropertyValue(const std::string& name, const std::string& text) {
    Condition* cell = getCondition(name);
    if (!cell) return;
    // strtod stops at the first character that does not fit, so "2.5x" gives 2.5 and text without
    // a leading number gives 0.
    if (float* member = cell->floatValue()) {
        *member = static_cast<float>(std::strtod(text.c_str(), nullptr));
    } else if (std::string* stringMember = cell->stringValue()) {
        std::string trimmed = text;
        *stringMember = StringUtil::trim(trimmed);
    } else if (cell->intValue()) {
        // The int argument selects the integer overload; "12abc" becomes 12 and "abc" becomes 0.
        setPropertyValue(name, std::atoi(text.c_str()));
    }
}

void ModelBase::setPropertyValue(const std::string& name, Ref* object) {
    Condition* cell = getCondition(name);
    if (!cell || !object) return;
    if (ModelArray* member = cell->arrayValue()) {
        if (auto* given = dynamic_cast<ModelArray*>(object)) {
            if (given == member) return;  // appending an array to itself would never end
            // The records themselves are shared, not copied: both arrays then refer to the same
            // elements, and a change to one shows in both.
            for (const auto& item : given->items()) member->addObject(item.get());
        }
    } else if (ModelBase* nested = cell->objectValue()) {
        // The nested record stays in place and takes over values, so pointers to it remain valid.
        if (auto* record = dynamic_cast<ModelBase*>(object)) nested->copyWithOther(record);
    }
}

// Walks this record's members, not the other's: a member the source lacks, or holds as another
// kind, is reset to 0 or an empty string, and extra members of the source are ignored. Lists,
// arrays and nested records have no branch here and keep their contents.
void ModelBase::copyWithOther(ModelBase* other) {
    // With nothing to copy, serializeEnd() still runs, so callers can rely on the hook in either
    // case.
    if (!other || other == this) {
        serializeEnd();
        return;
    }
    for (const auto& [name, cell] : getReflectMap()) {
        Condition* source = other->getCondition(name);
        if (IntEnc* member = cell->intValue()) {
            IntEnc* from = source ? source->intValue() : nullptr;
            member->setValue(from ? from->getValue() : 0);
        } else if (float* floatMember = cell->floatValue()) {
            *floatMember = source && source->isNumber() ? source->getValue<float>() : 0.0f;
        } else if (std::string* stringMember = cell->stringValue()) {
            std::string* from = source ? source->stringValue() : nullptr;
            *stringMember = from ? *from : std::string();
        }
    }
    // The hook comes last so that an override sees all the copied values.
    serializeEnd();
}

// ---- JSON -------------------------------------------------------------------------------

void ModelBase::writeObject(rapidjson::Value& object, rapidjson::Document::AllocatorType& allocator) const {
    // A new RapidJSON value is null, and AddMember asserts unless it has been made an object.
    object.SetObject();
    for (const auto& [name, cell] : getReflectMap()) {
        // The allocator argument makes the value copy the name, so the document does not depend on
        // the map's strings.
        rapidjson::Value key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), allocator);
        if (std::string* text = cell->stringValue()) {
            // Leaving out an empty string loses nothing, since readObject gives an empty string
            // for a missing key. Integers are written even when 0, because a missing integer reads
            // back as -1.
            if (text->empty()) continue;
            object.AddMember(key, rapidjson::Value(text->c_str(), static_cast<rapidjson::SizeType>(text->size()), allocator),
                             allocator);
        } else if (IntEnc* number = cell->intValue()) {
            object.AddMember(key, rapidjson::Value(number->getValue()), allocator);
        } else if (ModelArray* array = cell->arrayValue()) {
            rapidjson::Value items(rapidjson::kArrayType);
            for (const auto& item : array->items()) {
                const auto* record = dynamic_cast<const ModelBase*>(item.get());
                // Elements that are not ModelBase records are skipped, so the JSON array can be
                // shorter than the ModelArray.
                if (!record) continue;
                rapidjson::Value element;
                record->writeObject(element, allocator);
                // PushBack moves the value and leaves `element` null, which is why each pass
                // declares a new one.
                items.PushBack(element, allocator);
            }
            object.AddMember(key, items, allocator);
        }
    }
}

// Earlier contents of `out` are replaced. The keys follow the order of an unordered map, so
// callers must not depend on their sequence.
std::string ModelBase::serialize(std::string& out) {
    rapidjson::Document document;
    writeObject(document, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    out.assign(buffer.GetString(), buffer.GetSize());
    return out;
}

int ModelBase::deSerialize(const std::string& jsonText) {
    rapidjson::Document document;
    // Iterative parsing: deeply nested text cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(jsonText.data(), jsonText.size());
    if (document.HasParseError()) {
        log::error("ModelBase: %s JSON is not valid at byte %zu: %s", getClassName().c_str(), document.GetErrorOffset(),
                   rapidjson::GetParseError_En(document.GetParseError()));
        return -1;
    }
    // Text such as [1,2] or 5 parses well but has no members. Without this test the readers would
    // set integers to -1 and strings to empty.
    if (!document.IsObject()) {
        log::error("ModelBase: %s JSON is not an object", getClassName().c_str());
        return -1;
    }
    readObject(document, 0);
    return 0;
}

// There is no kind check here: a value that is not an object resets integers to -1 and strings to
// empty, and leaves lists and arrays as they are.
void ModelBase::deSerializeValue(const rapidjson::Value& object) { readObject(object, 0); }

// The depth is 0 for the outermost record and grows by one for each array element or nested
// record. Integers and strings are overwritten, while lists and arrays are appended to: reading
// [1,2] twice into an empty list leaves 1,2,1,2.
void ModelBase::readObject(const rapidjson::Value& object, int depth) {
    DictionaryHelper* json = DictionaryHelper::getInstance();
    for (const auto& [name, cell] : getReflectMap()) {
        const char* key = name.c_str();
        switch (cell->getType()) {
            case DATA_TYPE_INT:
                setPropertyValue(name, json->getIntValue_json(object, key, -1));
                break;
            case DATA_TYPE_STRING:
                // Going through setPropertyValue trims the text; elements of a string list are
                // stored untrimmed.
                setPropertyValue(name, json->getStringValue_json(object, key, ""));
                break;
            case DATA_TYPE_INT_LIST: {
                const int count = json->getArrayCount_json(object, key, 0);
                // An element that is not a number is stored as 0, so later elements keep their
                // positions.
                for (int i = 0; i < count; ++i) cell->intListValue()->push_back(json->getIntValueFromArray_json(object, key, i, 0));
                break;
            }
            case DATA_TYPE_STRING_LIST: {
                const int count = json->getArrayCount_json(object, key, 0);
                for (int i = 0; i < count; ++i) {
                    cell->stringListValue()->push_back(json->getStringValueFromArray_json(object, key, i, ""));
                }
                break;
            }
            case DATA_TYPE_ARRAY: {
                // A record at depth 31 still creates elements at depth 32; those fill their
                // integers and strings but read no arrays or nested records.
                if (depth >= kMaxNestingDepth) {
                    log::error("ModelBase: %s records nested deeper than %d; the rest is not read", getClassName().c_str(),
                               kMaxNestingDepth);
                    break;
                }
                ModelArray* array = cell->arrayValue();
                const int count = json->getArrayCount_json(object, key, 0);
                for (int i = 0; i < count; ++i) {
                    const rapidjson::Value& element = json->getDictionaryFromArray_json(object, key, i);
                    // Elements that are null or not objects create no record, so indexes in the
                    // ModelArray can differ from those in the JSON.
                    if (!element.IsObject()) continue;
                    ModelBase* record = ClassFactory::getInstance()->getClassByName(cell->getGeneric());
                    if (!record) continue;  // element class not registered
                    array->addObject(record);
                    record->readObject(element, depth + 1);
                }
                break;
            }
            case DATA_TYPE_OBJECT: {
                // This limit also ends the recursion when a nested record is missing from the
                // JSON, since it is then still read as an empty object.
                if (depth >= kMaxNestingDepth) break;
                const rapidjson::Value& member = json->getSubDictionary_json(object, key);
                static const rapidjson::Value kEmptyObject(rapidjson::kObjectType);
                // A missing or unsuitable member resets the nested record's integers to -1 and its
                // strings to empty instead of keeping old values.
                cell->objectValue()->readObject(member.IsObject() ? member : kEmptyObject, depth + 1);
                break;
            }
            default:
                break;  // bool and float members are not read from JSON
        }
    }
}

ModelBase* ModelBase::getObjectWithMapInfo(const ModelValueMap& map) {
    // The virtual getClassName() makes the result the derived class; the method gives null when
    // that class is not registered.
    ModelBase* record = ClassFactory::getInstance()->getClassByName(getClassName());
    if (!record) return nullptr;
    record->copyWithOther(this);
    const std::string className = getClassName();
    for (const auto& [name, cell] : record->getReflectMap()) {
        // Keys carry the class name, so one map can serve several record classes:
        // "SynchronousData.type" sets `type` in that class.
        const auto it = map.find(className + "." + name);
        if (it == map.end()) continue;
        if (float* member = cell->floatValue()) {
            // Zero means no override, so the map cannot reset a number to 0; the copied value
            // stays.
            if (const float v = it->second.asFloat(); v != 0) *member = v;
        } else if (std::string* text = cell->stringValue()) {
            // An integer 0 in the map does override a string member, because asString() turns it
            // into the non-empty text "0".
            if (std::string v = it->second.asString(); !v.empty()) *text = std::move(v);
        } else if (IntEnc* number = cell->intValue()) {
            if (const int v = it->second.asInt(); v != 0) number->setValue(v);
        }
    }
    return record;
}
