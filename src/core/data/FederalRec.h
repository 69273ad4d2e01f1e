#pragma once

#include "core/data/RecordTypes.h"

#include <cstddef>

// The federal parameters of the tax year: the annual percentage-method
// schedules (seven brackets each) and the payroll tax rates and limits.
struct TFederalRec {
    TArrayOf<double, 1, 7> SWagesOver;
    TArrayOf<double, 1, 7> SWagesNotOver;
    TArrayOf<double, 1, 7> STaxAmount;
    TArrayOf<double, 1, 7> STaxRate;
    TArrayOf<double, 1, 7> MWagesOver;
    TArrayOf<double, 1, 7> MWagesNotOver;
    TArrayOf<double, 1, 7> MTaxAmount;
    TArrayOf<double, 1, 7> MTaxRate;
    TArrayOf<double, 1, 7> HOHWagesOver;
    TArrayOf<double, 1, 7> HOHWagesNotOver;
    TArrayOf<double, 1, 7> HOHTaxAmount;
    TArrayOf<double, 1, 7> HOHTaxRate;
    double ExemptionVal;
    double FICARate;
    double MaxFICAWages;
    double MaxFICATax; // derived from MaxFICAWages and FICARate
    double MedicareRate;
    double MaxMedicareWages;
    double FUTARate;
    double MaxFUTAWages;
    double MaxFUTATax; // derived from MaxFUTAWages and FUTARate
    double MedSurcharge;
    double MedExclWages;

    static void InitNew(TFederalRec& rec) { ZeroRecord(rec); }
};

static_assert(IsRecordType<TFederalRec>());
static_assert(sizeof(TFederalRec) == 760);

#define SALVORA_AT(field, offset) static_assert(offsetof(TFederalRec, field) == (offset), #field)
SALVORA_AT(SWagesOver, 0);
SALVORA_AT(SWagesNotOver, 56);
SALVORA_AT(STaxAmount, 112);
SALVORA_AT(STaxRate, 168);
SALVORA_AT(MWagesOver, 224);
SALVORA_AT(MWagesNotOver, 280);
SALVORA_AT(MTaxAmount, 336);
SALVORA_AT(MTaxRate, 392);
SALVORA_AT(HOHWagesOver, 448);
SALVORA_AT(HOHWagesNotOver, 504);
SALVORA_AT(HOHTaxAmount, 560);
SALVORA_AT(HOHTaxRate, 616);
SALVORA_AT(ExemptionVal, 672);
SALVORA_AT(FICARate, 680);
SALVORA_AT(MaxFICAWages, 688);
SALVORA_AT(MaxFICATax, 696);
SALVORA_AT(MedicareRate, 704);
SALVORA_AT(MaxMedicareWages, 712);
SALVORA_AT(FUTARate, 720);
SALVORA_AT(MaxFUTAWages, 728);
SALVORA_AT(MaxFUTATax, 736);
SALVORA_AT(MedSurcharge, 744);
SALVORA_AT(MedExclWages, 752);
#undef SALVORA_AT
