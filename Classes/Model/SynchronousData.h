/*
 * Holds one record whose private members are reached both through typed accessors and, by name,
 * through the property map that the constructor fills. Both routes use the same storage, so a
 * value set by deSerialize shows at once in the getters.
 */
#pragma once
// SynchronousData: a reflected record — an SQL statement to synchronise, with its ids and kinds — serialised as JSON under the keys
// "id", "sqlStr", "name", "is_info", "type", "statementType", "sqlId".

#include <string>

#include "Model/IntEnc.h"
#include "Model/ModelBase.h"

class SynchronousData : public ModelBase {
public:
    SynchronousData();
    ~SynchronousData() override = default;

    std::string getClassName() const override { return "SynchronousData"; }
    void setPropertys() override;
    static ModelBase* createInstance(const std::string& className);

    void initData(int idValue, const std::string& sqlStrValue, const std::string& nameValue, int isInfoValue,
                  int typeValue, int statementTypeValue, int sqlIdValue);

    virtual int getId() const { return id; }
    virtual void setId(int v) { id.setValue(v); }
    virtual std::string getSqlStr() const { return sqlStr; }
    virtual void setSqlStr(std::string v) { sqlStr = std::move(v); }
    virtual std::string getName() const { return name; }
    virtual void setName(std::string v) { name = std::move(v); }
    virtual int getIsInfo() const { return is_info; }
    // The flag is kept as an integer: it is 0 in a new record but -1 after reading JSON that lacks
    // the key.
    virtual void setIsInfo(int v) { is_info.setValue(v); }
    virtual int getType() const { return type; }
    virtual void setType(int v) { type.setValue(v); }
    virtual int getStatementType() const { return statementType; }
    virtual void setStatementType(int v) { statementType.setValue(v); }
    virtual int getSqlId() const { return sqlId; }
    virtual void setSqlId(int v) { sqlId.setValue(v); }

private:
    // setProperty takes these addresses as void*, so the compiler cannot check them: an IntEnc
    // must be registered as DATA_TYPE_INT and a std::string as DATA_TYPE_STRING.
    IntEnc id;
    std::string sqlStr;
    std::string name;
    IntEnc is_info;
    IntEnc type;
    IntEnc statementType;
    IntEnc sqlId;
};
