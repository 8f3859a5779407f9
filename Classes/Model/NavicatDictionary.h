#pragma once
// NavicatDictionary: a reflected record — one key/value entry of a dictionary — serialised as JSON under the keys
// "id", "value", "key".

#include <string>

#include "Model/IntEnc.h"
#include "Model/ModelBase.h"

class NavicatDictionary : public ModelBase {
public:
    NavicatDictionary();
    ~NavicatDictionary() override = default;

    std::string getClassName() const override { return "NavicatDictionary"; }
    void setPropertys() override;
    static ModelBase* createInstance(const std::string& className);

    virtual int getId() const { return id; }
    virtual void setId(int v) { id.setValue(v); }
    virtual std::string getValue() const { return value; }
    virtual void setValue(std::string v) { value = std::move(v); }
    virtual std::string getKey() const { return key; }
    virtual void setKey(std::string v) { key = std::move(v); }

private:
    IntEnc id;
    std::string value;
    std::string key;
};
