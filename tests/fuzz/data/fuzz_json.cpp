// Fuzz target: JSON deserialisation of records, with every type tag in play (lists,
// arrays of records, nested records), then serialisation of what was read: the output
// must parse again and read back to the same JSON.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Model/ClassFactory.h"
#include "Model/DataBase.h"
#include "Model/ModelArray.h"
#include "Model/NavicatDictionary.h"
#include "Model/NavicatDictionaryInfo.h"
#include "Model/SynchronousData.h"
#include "engine/base/RefPtr.h"

namespace {

// A new object starts with one reference of its own; held adds another, and release gives back the
// first, so the last RefPtr to go frees the object. Skipping the release would leak a record on
// each input.
template <class T>
frond::RefPtr<T> adopt(T* object) {
    frond::RefPtr<T> held(object);
    object->release();
    return held;
}

class FuzzRecord : public ModelBase {
public:
    // The members below are built before this body runs, so the arrays and the owner already exist
    // when their pointers are registered.
    FuzzRecord() { FuzzRecord::setPropertys(); }
    std::string getClassName() const override { return "FuzzRecord"; }
    void setPropertys() override {
        setProperty("id", DATA_TYPE_INT, &id);
        setProperty("name", DATA_TYPE_STRING, &name);
        setProperty("numbers", DATA_TYPE_INT_LIST, &numbers);
        setProperty("names", DATA_TYPE_STRING_LIST, &names);
        setProperty("entries", DATA_TYPE_ARRAY, entries.get(), "NavicatDictionary");
        // Names its own class, so nested input builds records inside records through the
        // registration further down; the name must match the one given there.
        setProperty("children", DATA_TYPE_ARRAY, children.get(), "FuzzRecord");
        setProperty("missing", DATA_TYPE_ARRAY, missing.get(), "NoSuchClass");
        setProperty("owner", DATA_TYPE_OBJECT, owner.get());
        setProperty("ratio", DATA_TYPE_FLOAT, &ratio);
    }
    static ModelBase* createInstance(const std::string&) { return new FuzzRecord(); }

    IntEnc id;
    std::string name;
    std::vector<int> numbers;
    std::vector<std::string> names;
    frond::RefPtr<ModelArray> entries = adopt(new ModelArray());
    frond::RefPtr<ModelArray> children = adopt(new ModelArray());
    frond::RefPtr<ModelArray> missing = adopt(new ModelArray());
    frond::RefPtr<DataBase> owner = adopt(new DataBase());
    float ratio = 0;
};

DynamicClass registerFuzzRecord("FuzzRecord", &FuzzRecord::createInstance);

// The registrations of the record classes live in their own files: use them here so
// that the linker keeps them.
const bool kLinked = [] {
    delete NavicatDictionary::createInstance("");
    delete NavicatDictionaryInfo::createInstance("");
    delete SynchronousData::createInstance("");
    return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        auto record = adopt(new FuzzRecord());
        // Zero means the text was read; only then is the round trip checked.
        if (record->deSerialize(text) == 0) {
            std::string first, second;
            record->serialize(first);
            auto again = adopt(new FuzzRecord());
            if (again->deSerialize(first) != 0) __builtin_trap();
            again->serialize(second);
            // Compares the two outputs, not the output with the input, which may differ in spacing
            // or hold keys the record doesn't have.
            if (first != second) __builtin_trap();
        }
        auto sync = adopt(new SynchronousData());
        // The result is ignored, so a record that failed to read is written out as well.
        sync->deSerialize(text);
        std::string out;
        sync->serialize(out);
        auto info = adopt(new NavicatDictionaryInfo());
        info->deSerialize(text);
        info->copyWithOther(sync.get());
    }
    // Runs after the block has dropped its RefPtrs, so nothing there still points to what the
    // drain releases.
    fuzz_support::drainPool();
    return 0;
}
