#pragma once

// Our ORM layer over Qt SQL: the record registry, query objects, connections and the
// data-access calls (see README.md).
#include "QxClass.h"
#include "QxDao.h"
#include "QxSqlDatabase.h"
#include "QxSqlQuery.h"
#include "QxSqlValue.h"
