#pragma once

#include "core/data/RecordTypes.h"

#include <cstddef>

// One local income tax; record 1 of the city file is "NONE", no local tax.
struct TCityRec {
    TShortString<6> CityName;
    TArrayOf<double, 1, 10> S_Over;
    TArrayOf<double, 1, 10> S_ButNotOver;
    TArrayOf<double, 1, 10> S_TaxAmount;
    TArrayOf<double, 1, 10> S_TaxRate;
    TArrayOf<double, 1, 10> M_Over;
    TArrayOf<double, 1, 10> M_ButNotOver;
    TArrayOf<double, 1, 10> M_TaxAmount;
    TArrayOf<double, 1, 10> M_TaxRate;
    double WithValue;
    double TaxCredit1;
    double TaxCredit2;
    double TaxCreditPer1;
    double TaxCreditPer2;
    double MinStdDeduct1;
    double MinStdDeduct2;
    double MaxStdDeduct1;
    double MaxStdDeduct2;
    std::int32_t StdDeductPct1; // whole percent, unlike the state's
    std::int32_t StdDeductPct2;
    TBool Allow401k;
    TBool Allow403b;
    TBool Allow408k6;
    TBool Allow457b;
    TBool AllowIRASimp;
    TBool AllowCafPlan;

    static void InitNew(TCityRec& rec) { ZeroRecord(rec); }
};

static_assert(IsRecordType<TCityRec>());
static_assert(sizeof(TCityRec) == 736);

#define SALVORA_AT(field, offset) static_assert(offsetof(TCityRec, field) == (offset), #field)
SALVORA_AT(CityName, 0);
SALVORA_AT(S_Over, 8);
SALVORA_AT(S_ButNotOver, 88);
SALVORA_AT(S_TaxAmount, 168);
SALVORA_AT(S_TaxRate, 248);
SALVORA_AT(M_Over, 328);
SALVORA_AT(M_ButNotOver, 408);
SALVORA_AT(M_TaxAmount, 488);
SALVORA_AT(M_TaxRate, 568);
SALVORA_AT(WithValue, 648);
SALVORA_AT(TaxCredit1, 656);
SALVORA_AT(TaxCredit2, 664);
SALVORA_AT(TaxCreditPer1, 672);
SALVORA_AT(TaxCreditPer2, 680);
SALVORA_AT(MinStdDeduct1, 688);
SALVORA_AT(MinStdDeduct2, 696);
SALVORA_AT(MaxStdDeduct1, 704);
SALVORA_AT(MaxStdDeduct2, 712);
SALVORA_AT(StdDeductPct1, 720);
SALVORA_AT(StdDeductPct2, 724);
SALVORA_AT(Allow401k, 728);
SALVORA_AT(Allow403b, 729);
SALVORA_AT(Allow408k6, 730);
SALVORA_AT(Allow457b, 731);
SALVORA_AT(AllowIRASimp, 732);
SALVORA_AT(AllowCafPlan, 733);
#undef SALVORA_AT
