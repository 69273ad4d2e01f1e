#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/storage/RecordSet.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Writes rec as record `number` of a fresh file (through the engine), reopens
// the file and returns what record `number` reads back as.
template <typename T> std::unique_ptr<T> WriteAndReadBack(const QString& path, const T& rec) {
    {
        TRecordSet rs;
        rs.SetRecSize(int(sizeof(T)));
        rs.SetFileName(path);
        rs.OpenRecSet();
        rs.NewRec();
        std::memcpy(rs.RecordBuffer(), &rec, sizeof(T));
        rs.PostRec();
        rs.CloseRecSet();
    }
    EXPECT_EQ(QFile(path).size(), qint64(2 * sizeof(T)));
    TRecordSet rs;
    rs.SetRecSize(int(sizeof(T)));
    rs.SetFileName(path);
    rs.OpenRecSet();
    rs.LastRec();
    auto back = std::make_unique<T>();
    std::memcpy(back.get(), rs.RecordBuffer(), sizeof(T));
    return back;
}

TEST(RecordFile, CompanyAndEmployeeRecordsSurviveTheFileByteForByte) {
    QTemporaryDir dir;

    auto company = std::make_unique<TCompanyRec>();
    TCompanyRec::InitNew(*company);
    company->Name = QString::fromUtf8("Tovik Café & Sons");
    company->StateID[33] = "123-456-789/000";
    company->UnempTaxRate[54] = 2.7;
    company->PayPeriodCount = 65;
    company->PPPPayDate[65] = "12/31/2025";
    auto companyBack = WriteAndReadBack(dir.filePath("x.C25"), *company);
    EXPECT_EQ(std::memcmp(companyBack.get(), company.get(), sizeof(TCompanyRec)), 0);
    EXPECT_EQ(companyBack->Name.Str(), QString::fromUtf8("Tovik Café & Sons"));
    EXPECT_TRUE(companyBack->PayrollPosted);

    auto employee = std::make_unique<TEmployeeRec>();
    TEmployeeRec::InitNew(*employee);
    employee->LastName = QString::fromUtf8("Müller");
    employee->SocSecNum = "078-05-1120";
    employee->ToDate(tdNetPay, iYtd) = 51234.56;
    employee->History[tdGrossWages][65] = 1999.99;
    auto employeeBack = WriteAndReadBack(dir.filePath("x.P25"), *employee);
    EXPECT_EQ(std::memcmp(employeeBack.get(), employee.get(), sizeof(TEmployeeRec)), 0);
    EXPECT_EQ(employeeBack->ToDate(tdNetPay, iYtd), 51234.56);
    EXPECT_EQ(employeeBack->CityName.Str(), "NONE");
}

} // namespace
