#pragma once

#include "core/data/FieldTable.h"

#include <QJsonObject>
#include <QStringList>

// A record as "Field = value" lines (the form the shipped texts use) or as a
// JSON object: every single-valued field, and the array elements that are
// not empty or zero, as "Field[i]".
QStringList RecordLines(const void* rec, TFieldTable table);
QJsonObject RecordJson(const void* rec, TFieldTable table);
