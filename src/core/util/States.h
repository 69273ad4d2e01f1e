#pragma once

#include <QString>
#include <QStringList>

// The program's fixed table of states and territories. A state's number is its
// 1-based position; it is also its record number in the state tax file.

inline constexpr int kStateCount = 54;

const QStringList& StateCodes(); // "AK" .. "WY", in table order
const QStringList& StateNames(); // "Alaska" .. "Wyoming", same order

// 0-based position of the code (any case); kStateCount when absent.
int StateIndex(const QString& code);
// The name of the code (any case); empty for an unknown code.
QString StateName(const QString& code);
// Code and name of state number 1..kStateCount; empty outside that range.
QString StateCode(int stateNum);
QString StateNameOf(int stateNum);
