#pragma once
// NavicatDictionaryInfo: a reflected record — one described key/value entry of a dictionary — serialised as JSON under the keys
// "id", "des", "value", "key".

#include <string>

#include "Model/IntEnc.h"
#include "Model/ModelBase.h"

class NavicatDictionaryInfo : public ModelBase {
public:
    NavicatDictionaryInfo();
    ~NavicatDictionaryInfo() override = default;

    std::string getClassName() const override { return "NavicatDictionaryInfo"; }
    void setPropertys() override;
    static ModelBase* createInstance(const std::string& className);

    virtual int getId() const { return id; }
    virtual void setId(int v) { id.setValue(v); }
    virtual std::string getDes() const { return des; }
    virtual void setDes(std::string v) { des = std::move(v); }
    virtual std::string getValue() const { return value; }
    virtual void setValue(std::string v) { value = std::move(v); }
    virtual std::string getKey() const { return key; }
    virtual void setKey(std::string v) { key = std::move(v); }

private:
    IntEnc id;
    std::string des;
    std::string value;
    std::string key;
};
