#pragma once

#include "core/data/RecordTypes.h"

#include <cstddef>

// One state's withholding tables and employee unemployment and disability
// tax parameters; record number = state number.
struct TStateRec {
    TShortString<2> StateCode;
    std::int32_t StateNum;
    // Bracket row r is (Over[r], ButNotOver[r], TaxAmount[r], TaxRate[r]).
    TArrayOf<double, 1, 12> S_Over;
    TArrayOf<double, 1, 12> S_ButNotOver;
    TArrayOf<double, 1, 12> S_TaxAmount;
    TArrayOf<double, 1, 12> S_TaxRate;
    TArrayOf<double, 1, 12> M_Over;
    TArrayOf<double, 1, 12> M_ButNotOver;
    TArrayOf<double, 1, 12> M_TaxAmount;
    TArrayOf<double, 1, 12> M_TaxRate;
    double UnempTaxRate;
    double UnempMaxWage;
    double BaseWages;
    double DisbTaxRate;
    double DisbMaxWage;
    TBool MinusFedTax;
    TBool WholeDollar;
    double WithValue;
    double TaxCredit1;
    double TaxCredit2;
    double TaxCreditPer1;
    double TaxCreditPer2;
    double MinStdDeduct1;
    double MinStdDeduct2;
    double MaxStdDeduct1;
    double MaxStdDeduct2;
    double StdDeductPct1;
    double StdDeductPct2;
    TBool Allow401k;
    TBool Allow403b;
    TBool Allow408k6;
    TBool Allow457b;
    TBool AllowIRASimp;
    TBool AllowCafPlan;

    static void InitNew(TStateRec& rec) { ZeroRecord(rec); }
};

static_assert(IsRecordType<TStateRec>());
static_assert(sizeof(TStateRec) == 920);

#define SALVORA_AT(field, offset) static_assert(offsetof(TStateRec, field) == (offset), #field)
SALVORA_AT(StateCode, 0);
SALVORA_AT(StateNum, 4);
SALVORA_AT(S_Over, 8);
SALVORA_AT(S_ButNotOver, 104);
SALVORA_AT(S_TaxAmount, 200);
SALVORA_AT(S_TaxRate, 296);
SALVORA_AT(M_Over, 392);
SALVORA_AT(M_ButNotOver, 488);
SALVORA_AT(M_TaxAmount, 584);
SALVORA_AT(M_TaxRate, 680);
SALVORA_AT(UnempTaxRate, 776);
SALVORA_AT(UnempMaxWage, 784);
SALVORA_AT(BaseWages, 792);
SALVORA_AT(DisbTaxRate, 800);
SALVORA_AT(DisbMaxWage, 808);
SALVORA_AT(MinusFedTax, 816);
SALVORA_AT(WholeDollar, 817);
SALVORA_AT(WithValue, 824);
SALVORA_AT(TaxCredit1, 832);
SALVORA_AT(TaxCredit2, 840);
SALVORA_AT(TaxCreditPer1, 848);
SALVORA_AT(TaxCreditPer2, 856);
SALVORA_AT(MinStdDeduct1, 864);
SALVORA_AT(MinStdDeduct2, 872);
SALVORA_AT(MaxStdDeduct1, 880);
SALVORA_AT(MaxStdDeduct2, 888);
SALVORA_AT(StdDeductPct1, 896);
SALVORA_AT(StdDeductPct2, 904);
SALVORA_AT(Allow401k, 912);
SALVORA_AT(Allow403b, 913);
SALVORA_AT(Allow408k6, 914);
SALVORA_AT(Allow457b, 915);
SALVORA_AT(AllowIRASimp, 916);
SALVORA_AT(AllowCafPlan, 917);
#undef SALVORA_AT
