#include "core/data/CityRec.h"
#include "core/data/FederalRec.h"
#include "core/data/FieldTable.h"
#include "core/data/StateRec.h"

namespace {
constexpr TFieldInfo StateFields[] = {
    // clang-format off
    SALVORA_FIELD(TStateRec, StateCode),
    SALVORA_FIELD(TStateRec, StateNum),
    SALVORA_FIELD(TStateRec, S_Over),
    SALVORA_FIELD(TStateRec, S_ButNotOver),
    SALVORA_FIELD(TStateRec, S_TaxAmount),
    SALVORA_FIELD(TStateRec, S_TaxRate),
    SALVORA_FIELD(TStateRec, M_Over),
    SALVORA_FIELD(TStateRec, M_ButNotOver),
    SALVORA_FIELD(TStateRec, M_TaxAmount),
    SALVORA_FIELD(TStateRec, M_TaxRate),
    SALVORA_FIELD(TStateRec, UnempTaxRate),
    SALVORA_FIELD(TStateRec, UnempMaxWage),
    SALVORA_FIELD(TStateRec, BaseWages),
    SALVORA_FIELD(TStateRec, DisbTaxRate),
    SALVORA_FIELD(TStateRec, DisbMaxWage),
    SALVORA_FIELD(TStateRec, MinusFedTax),
    SALVORA_FIELD(TStateRec, WholeDollar),
    SALVORA_FIELD(TStateRec, WithValue),
    SALVORA_FIELD(TStateRec, TaxCredit1),
    SALVORA_FIELD(TStateRec, TaxCredit2),
    SALVORA_FIELD(TStateRec, TaxCreditPer1),
    SALVORA_FIELD(TStateRec, TaxCreditPer2),
    SALVORA_FIELD(TStateRec, MinStdDeduct1),
    SALVORA_FIELD(TStateRec, MinStdDeduct2),
    SALVORA_FIELD(TStateRec, MaxStdDeduct1),
    SALVORA_FIELD(TStateRec, MaxStdDeduct2),
    SALVORA_FIELD(TStateRec, StdDeductPct1),
    SALVORA_FIELD(TStateRec, StdDeductPct2),
    SALVORA_FIELD(TStateRec, Allow401k),
    SALVORA_FIELD(TStateRec, Allow403b),
    SALVORA_FIELD(TStateRec, Allow408k6),
    SALVORA_FIELD(TStateRec, Allow457b),
    SALVORA_FIELD(TStateRec, AllowIRASimp),
    SALVORA_FIELD(TStateRec, AllowCafPlan),
    // clang-format on
};

constexpr TFieldInfo CityFields[] = {
    // clang-format off
    SALVORA_FIELD(TCityRec, CityName),
    SALVORA_FIELD(TCityRec, S_Over),
    SALVORA_FIELD(TCityRec, S_ButNotOver),
    SALVORA_FIELD(TCityRec, S_TaxAmount),
    SALVORA_FIELD(TCityRec, S_TaxRate),
    SALVORA_FIELD(TCityRec, M_Over),
    SALVORA_FIELD(TCityRec, M_ButNotOver),
    SALVORA_FIELD(TCityRec, M_TaxAmount),
    SALVORA_FIELD(TCityRec, M_TaxRate),
    SALVORA_FIELD(TCityRec, WithValue),
    SALVORA_FIELD(TCityRec, TaxCredit1),
    SALVORA_FIELD(TCityRec, TaxCredit2),
    SALVORA_FIELD(TCityRec, TaxCreditPer1),
    SALVORA_FIELD(TCityRec, TaxCreditPer2),
    SALVORA_FIELD(TCityRec, MinStdDeduct1),
    SALVORA_FIELD(TCityRec, MinStdDeduct2),
    SALVORA_FIELD(TCityRec, MaxStdDeduct1),
    SALVORA_FIELD(TCityRec, MaxStdDeduct2),
    SALVORA_FIELD(TCityRec, StdDeductPct1),
    SALVORA_FIELD(TCityRec, StdDeductPct2),
    SALVORA_FIELD(TCityRec, Allow401k),
    SALVORA_FIELD(TCityRec, Allow403b),
    SALVORA_FIELD(TCityRec, Allow408k6),
    SALVORA_FIELD(TCityRec, Allow457b),
    SALVORA_FIELD(TCityRec, AllowIRASimp),
    SALVORA_FIELD(TCityRec, AllowCafPlan),
    // clang-format on
};

constexpr TFieldInfo FederalFields[] = {
    // clang-format off
    SALVORA_FIELD(TFederalRec, SWagesOver),
    SALVORA_FIELD(TFederalRec, SWagesNotOver),
    SALVORA_FIELD(TFederalRec, STaxAmount),
    SALVORA_FIELD(TFederalRec, STaxRate),
    SALVORA_FIELD(TFederalRec, MWagesOver),
    SALVORA_FIELD(TFederalRec, MWagesNotOver),
    SALVORA_FIELD(TFederalRec, MTaxAmount),
    SALVORA_FIELD(TFederalRec, MTaxRate),
    SALVORA_FIELD(TFederalRec, HOHWagesOver),
    SALVORA_FIELD(TFederalRec, HOHWagesNotOver),
    SALVORA_FIELD(TFederalRec, HOHTaxAmount),
    SALVORA_FIELD(TFederalRec, HOHTaxRate),
    SALVORA_FIELD(TFederalRec, ExemptionVal),
    SALVORA_FIELD(TFederalRec, FICARate),
    SALVORA_FIELD(TFederalRec, MaxFICAWages),
    SALVORA_FIELD(TFederalRec, MaxFICATax),
    SALVORA_FIELD(TFederalRec, MedicareRate),
    SALVORA_FIELD(TFederalRec, MaxMedicareWages),
    SALVORA_FIELD(TFederalRec, FUTARate),
    SALVORA_FIELD(TFederalRec, MaxFUTAWages),
    SALVORA_FIELD(TFederalRec, MaxFUTATax),
    SALVORA_FIELD(TFederalRec, MedSurcharge),
    SALVORA_FIELD(TFederalRec, MedExclWages),
    // clang-format on
};

} // namespace

TFieldTable StateFieldTable() {
    return StateFields;
}
TFieldTable CityFieldTable() {
    return CityFields;
}
TFieldTable FederalFieldTable() {
    return FederalFields;
}
