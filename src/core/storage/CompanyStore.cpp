#include "core/storage/CompanyStore.h"

#include "core/data/CompanyRules.h"
#include "core/storage/DataModule.h"

void StoreCompanyRecord(TDataModule& dm) {
    dm.CheckNotBrowseMode();
    CompanyRules::Validate(dm.CompanyRec);
    CompanyRules::ApplyDerivedFields(dm.CompanyRec);
    dm.CompanyCityLine = ComposeCompanyCityLine(dm.CompanyRec);
    dm.RSCompany.PostRec();

    TRecordSet& rs = dm.RSEmployee;
    rs.RootRec();
    for (int i = 0; i < dm.EmployeeCount; ++i) {
        rs.NextRec();
        CompanyRules::RecalcGrossAndNetPay(dm.EmployeeRec, dm.CompanyRec.IncludeTips);
        rs.PostRec();
    }
    rs.PopRec();
}
