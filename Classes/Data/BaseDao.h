#pragma once
// BaseDao: the common base of the profile stores (UserDao, BackgroundDao).

#include "engine/base/Ref.h"

class BaseDao : public frond::Ref {
public:
    ~BaseDao() override = default;

protected:
    BaseDao() = default;
};
