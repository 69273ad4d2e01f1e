#pragma once

#include "core/payroll/CalcEngine.h"

#include <map>
#include <memory>

class TDataModule;

// The state and city records of a run over many employees, each read from
// its file once: the engine asks for them before every pass, and the tables
// cannot change while the run holds the client. Unlike the data module's own
// lookup it leaves the table files' current records as they are.
class TTableCache {
public:
    explicit TTableCache(const TDataModule& dm) : FDm(dm) {}
    TTableCache(const TTableCache&) = delete;
    TTableCache& operator=(const TTableCache&) = delete;

    // Valid while this cache lives.
    TCalcLookup Lookup();

private:
    const TDataModule& FDm;
    std::map<int, std::unique_ptr<TStateRec>> FStates;
    std::map<int, std::unique_ptr<TCityRec>> FCities;
};
