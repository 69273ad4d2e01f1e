#include "core/storage/CompanyStore.h"

#include "core/data/CompanyRules.h"
#include "core/storage/EmployeeWalk.h"

void StoreCompanyRecord(TDataModule& dm) {
    dm.CheckNotBrowseMode();
    CompanyRules::Validate(dm.CompanyRec);
    CompanyRules::ApplyDerivedFields(dm.CompanyRec);
    dm.CompanyCityLine = ComposeCompanyCityLine(dm.CompanyRec);
    dm.RSCompany.PostRec();

    ForEachEmployee(dm, [&](TEmployeeRec& e) {
        CompanyRules::RecalcGrossAndNetPay(e, dm.CompanyRec.IncludeTips);
        dm.RSEmployee.PostRec();
    });
}
