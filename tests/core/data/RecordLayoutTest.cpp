#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

template <typename T> T RawAt(const void* rec, int offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(rec) + offset, sizeof value);
    return value;
}

template <typename Rec> std::vector<unsigned char> Bytes(const Rec& rec) {
    const auto* p = reinterpret_cast<const unsigned char*>(&rec);
    return {p, p + sizeof rec};
}

// Records start from garbage so that a default that relies on zeroed memory
// shows up.
template <typename Rec> void FillGarbage(Rec& rec) {
    std::memset(static_cast<void*>(&rec), 0xA5, sizeof rec);
}

} // namespace

TEST(CompanyRec, NewRecordIsZeroExceptPayrollPostedAndStateOne) {
    TCompanyRec rec;
    FillGarbage(rec);
    TCompanyRec::InitNew(rec);

    std::vector<unsigned char> expected(13240, 0);
    expected[9512] = 1; // PayrollPosted
    expected[3912] = 1; // CurrentStateNum, little-endian
    EXPECT_EQ(Bytes(rec), expected);
    EXPECT_TRUE(rec.PayrollPosted);
    EXPECT_EQ(rec.CurrentStateNum, 1);
}

TEST(EmployeeRec, NewRecordPointsToCityNoneWithMaximumUserLimits) {
    TEmployeeRec rec;
    FillGarbage(rec);
    TEmployeeRec::InitNew(rec);

    std::vector<unsigned char> expected(44920, 0);
    const char none[] = "\x04NONE";
    std::memcpy(&expected[212], none, 5);
    expected[220] = 1; // CityNum
    for (int k = 0; k < 15; ++k) {
        double limit = 999999.99;
        std::memcpy(&expected[3536 + 8 * k], &limit, 8);
    }
    EXPECT_EQ(Bytes(rec), expected);
    EXPECT_EQ(rec.CityName.Str(), "NONE");
}

TEST(CompanyRec, IndexedFieldsLandOnTheirFileBytes) {
    TCompanyRec rec;
    TCompanyRec::InitNew(rec);
    rec.StateID[33] = "NJ-4711";
    rec.UnempTaxRate[54] = 3.4;
    rec.TaxLibDay(1, 1) = 11.0;
    rec.TaxLibDay(3, 31) = 331.0;
    rec.TaxLibMonth(1) = 100.0;
    rec.TaxLibMonth(3) = 300.0;
    rec.TaxLibQtr() = 999.0;
    rec.PPPPayDate[65] = "12/31/2025";

    EXPECT_EQ(RawAt<std::uint8_t>(&rec, 887), 7);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&rec) + 888, "NJ-4711", 7), 0);
    EXPECT_EQ(RawAt<double>(&rec, 2608), 3.4);
    EXPECT_EQ(RawAt<double>(&rec, 8448 + 8 * 1), 11.0);
    EXPECT_EQ(RawAt<double>(&rec, 8448 + 8 * 95), 331.0);
    EXPECT_EQ(RawAt<double>(&rec, 8704), 100.0);
    EXPECT_EQ(RawAt<double>(&rec, 9216), 300.0);
    EXPECT_EQ(RawAt<double>(&rec, 9224), 999.0);
    EXPECT_EQ(RawAt<std::uint8_t>(&rec, 11306 + 64 * 11), 10);

    EXPECT_THROW(rec.StateID[55], std::out_of_range);
    EXPECT_THROW(rec.TaxLibDay(4, 1), std::out_of_range);
    EXPECT_THROW(rec.TaxLibDay(1, 32), std::out_of_range);
    EXPECT_THROW(rec.TaxLibMonth(0), std::out_of_range);
}

TEST(EmployeeRec, ToDateItemsAndHistoryLandOnTheirFileBytes) {
    TEmployeeRec rec;
    TEmployeeRec::InitNew(rec);
    rec.ToDate(tdNetPay, iYtd) = 52000.25;
    rec.ToDate(tdGrossWages, iMtd) = 4100.5;
    rec.ToDate(tdDICompWages, iYtd) = 7.0;
    rec.History[tdGrossWages][1] = 1500.0;
    rec.History[tdGrossWages][65] = 1650.0;

    EXPECT_EQ(RawAt<double>(&rec, 2152), 52000.25);
    EXPECT_EQ(RawAt<double>(&rec, 1496), 4100.5);
    EXPECT_EQ(RawAt<double>(&rec, 3368), 7.0);
    EXPECT_EQ(RawAt<double>(&rec, 14120), 1500.0);
    EXPECT_EQ(RawAt<double>(&rec, 14632), 1650.0);

    // Both ways of addressing the block are the same storage.
    EXPECT_EQ(rec.ToDateFlat[4 * tdNetPay + iYtd + 1], 52000.25);
    rec.ToDateFlat[300] = 1.25;
    EXPECT_EQ(rec.ToDate(tdDICompWages, iYtd), 1.25);
    rec.ToDateFlat[1] = 2.5;
    EXPECT_EQ(rec.ToDate(tdWages, iCur), 2.5);

    EXPECT_THROW(rec.ToDate(tdItemCount, iCur), std::out_of_range);
    EXPECT_THROW(rec.ToDate(tdWages, 4), std::out_of_range);
    EXPECT_THROW(rec.ToDate(-1, iCur), std::out_of_range);
    EXPECT_THROW(rec.History[tdGrossWages][66], std::out_of_range);
    EXPECT_THROW(rec.History[75][1], std::out_of_range);
}

TEST(EmployeeRec, ToDateItemNamesFollowRecordOrder) {
    EXPECT_STREQ(ToDateItemName(tdWages), "Wages");
    EXPECT_STREQ(ToDateItemName(tdGrossWages), "GrossWages");
    EXPECT_STREQ(ToDateItemName(tdNetPay), "NetPay");
    EXPECT_STREQ(ToDateItemName(tdUserLib5), "UserLib5");
    EXPECT_STREQ(ToDateItemName(tdDICompWages), "DICompWages");
    EXPECT_EQ(ToDateItemName(75), nullptr);
    EXPECT_EQ(ToDateItemName(-1), nullptr);
}

TEST(RecordTypes, DamagedBooleanAndStringBytesReadSafely) {
    TEmployeeRec rec;
    TEmployeeRec::InitNew(rec);
    auto* bytes = reinterpret_cast<unsigned char*>(&rec);

    bytes[488] = 0x7F; // Deceased
    EXPECT_TRUE(rec.Deceased);
    rec.Deceased = true;
    EXPECT_EQ(bytes[488], 1);
    rec.Deceased = false;
    EXPECT_EQ(bytes[488], 0);

    std::memset(bytes + 212, 'X', 7); // CityName, string[6]
    bytes[212] = 200;
    EXPECT_EQ(rec.CityName.Str(), "XXXXXX");
}

TEST(RecordTypes, TextIsCutToCapacityAndStoredAsWindows1252) {
    TCompanyRec rec;
    TCompanyRec::InitNew(rec);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);

    rec.CityStateZip = QString(55, 'A');
    EXPECT_EQ(bytes[203], 50);
    EXPECT_EQ(rec.CityStateZip.Str(), QString(50, 'A'));
    EXPECT_EQ(bytes[254], 0) << "the next field is untouched";

    rec.Name = QString::fromUtf8("Café €");
    const unsigned char expected[] = {6, 'C', 'a', 'f', 0xE9, ' ', 0x80};
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
    EXPECT_EQ(rec.Name.Str(), QString::fromUtf8("Café €"));
}
