#pragma once
// DataBase: a reflected record — a record with an id and a version — serialised as JSON under the keys
// "id", "version".

#include <string>

#include "Model/IntEnc.h"
#include "Model/ModelBase.h"

class DataBase : public ModelBase {
public:
    DataBase();
    ~DataBase() override = default;

    std::string getClassName() const override { return "DataBase"; }
    void setPropertys() override;
    static ModelBase* createInstance(const std::string& className);

    virtual int getId() const { return id; }
    virtual void setId(int v) { id.setValue(v); }
    virtual int getVersion() const { return version; }
    virtual void setVersion(int v) { version.setValue(v); }

private:
    IntEnc id;
    IntEnc version;
};
