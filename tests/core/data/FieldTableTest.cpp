#include "core/data/FieldTable.h"
#include "core/data/CityRec.h"
#include "core/data/CompanyRec.h"
#include "core/data/EmployeeRec.h"
#include "core/data/FederalRec.h"
#include "core/data/StateRec.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

struct TUnused {
    int Offset;
    int Size;
};

struct TTableCase {
    const char* Record;
    TFieldTable Table;
    int RecordSize;
    std::vector<TUnused> Unused; // blocks no field may claim
};

#define UNUSED(Rec, m)                                                                             \
    TUnused {                                                                                      \
        int(offsetof(Rec, m)), int(sizeof(Rec::m))                                                 \
    }

std::vector<TTableCase> AllTables() {
    return {
        {"Company",
         CompanyFieldTable(),
         sizeof(TCompanyRec),
         {UNUSED(TCompanyRec, Unused_6360), UNUSED(TCompanyRec, Unused_8080),
          UNUSED(TCompanyRec, Unused_8272), UNUSED(TCompanyRec, Unused_12075)}},
        {"Employee",
         EmployeeFieldTable(),
         sizeof(TEmployeeRec),
         {UNUSED(TEmployeeRec, Unused_3827), UNUSED(TEmployeeRec, Unused_4064),
          UNUSED(TEmployeeRec, Unused_5530), UNUSED(TEmployeeRec, Unused_44800)}},
        {"State", StateFieldTable(), sizeof(TStateRec), {}},
        {"City", CityFieldTable(), sizeof(TCityRec), {}},
        {"Federal", FederalFieldTable(), sizeof(TFederalRec), {}},
    };
}

int Alignment(TFieldKind kind) {
    switch (kind) {
    case TFieldKind::Double:
        return 8;
    case TFieldKind::Int:
        return 4;
    case TFieldKind::Char16:
        return 2;
    default:
        return 1;
    }
}

int RoundUp(int offset, int alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

// A value for every element that differs from its neighbours and exercises
// the full width of strings, including a character outside ASCII.
QString SampleValue(const TFieldInfo& f, int fieldNo, int index) {
    int n = fieldNo * 7 + index;
    switch (f.Kind) {
    case TFieldKind::String: {
        QString text = QString::fromUtf8("é%1-%2").arg(fieldNo).arg(index);
        text += QString(f.MaxLength(), QChar('a' + n % 26));
        return text.left(f.MaxLength());
    }
    case TFieldKind::Bool:
        return n % 2 ? "1" : "0";
    case TFieldKind::Byte:
        return QString::number(n % 256);
    case TFieldKind::Int:
        return QString::number(-100000 + n * 13);
    case TFieldKind::Double:
        return QString::number(n) + ".25";
    case TFieldKind::Char16:
        return QString(QChar(u'A' + n % 26));
    }
    return {};
}

template <typename Rec> void FillAll(Rec& rec, TFieldTable table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const TFieldInfo& f = table[i];
        for (int index = f.Lo; index <= f.Hi; ++index) {
            QString error;
            ASSERT_TRUE(SetFieldText(&rec, f, index, SampleValue(f, int(i), index), &error))
                << f.Name << " " << error.toStdString();
        }
    }
}

template <typename Rec> void ExpectAllRead(const Rec& rec, TFieldTable table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const TFieldInfo& f = table[i];
        for (int index = f.Lo; index <= f.Hi; ++index)
            ASSERT_EQ(FieldText(&rec, f, index), SampleValue(f, int(i), index))
                << f.Name << "[" << index << "]";
    }
}

} // namespace

TEST(FieldTable, EntriesCoverEachRecordWithoutOverlapOrMisalignment) {
    for (const TTableCase& t : AllTables()) {
        SCOPED_TRACE(t.Record);
        std::vector<TFieldInfo> fields(t.Table.begin(), t.Table.end());
        QSet<QString> names;
        for (const TFieldInfo& f : fields) {
            EXPECT_FALSE(names.contains(QString(f.Name).toLower())) << f.Name;
            names.insert(QString(f.Name).toLower());
            EXPECT_EQ(f.Offset % Alignment(f.Kind), 0) << f.Name;
            EXPECT_LE(f.Offset + f.ByteSize(), t.RecordSize) << f.Name;
            EXPECT_GE(f.Count(), 1) << f.Name;
        }
        for (const TUnused& u : t.Unused)
            fields.push_back({"(unused)", u.Offset, TFieldKind::Byte, 1, 1, u.Size});
        std::sort(fields.begin(), fields.end(),
                  [](const TFieldInfo& a, const TFieldInfo& b) { return a.Offset < b.Offset; });

        // Every byte between two fields must be padding that the next field's
        // alignment explains; anything else is a field missing from the table.
        int end = 0;
        for (const TFieldInfo& f : fields) {
            EXPECT_GE(f.Offset, end) << f.Name << " overlaps the field before it";
            EXPECT_EQ(RoundUp(end, Alignment(f.Kind)), f.Offset)
                << "bytes " << end << ".." << f.Offset - 1 << " before " << f.Name;
            end = f.Offset + f.ByteSize();
        }
        EXPECT_EQ(RoundUp(end, 8), t.RecordSize);
    }
}

TEST(FieldTable, EntriesSitAtTheirFileOffsets) {
    struct Case {
        TFieldTable Table;
        const char* Name;
        int Offset;
        TFieldKind Kind;
        int Size, Lo, Hi;
    } cases[] = {
        {CompanyFieldTable(), "payrollposted", 9512, TFieldKind::Bool, 1, 0, 0},
        {CompanyFieldTable(), "StateID", 343, TFieldKind::String, 17, 1, 54},
        {CompanyFieldTable(), "UserDeduct", 4023, TFieldKind::String, 21, 1, 5},
        {CompanyFieldTable(), "F1094CBoxe", 4618, TFieldKind::Char16, 2, 0, 12},
        {CompanyFieldTable(), "F941Amount", 7904, TFieldKind::Double, 8, 1, 22},
        {CompanyFieldTable(), "TaxLib", 8456, TFieldKind::Double, 8, 1, 97},
        {CompanyFieldTable(), "CheckPosition", 9641, TFieldKind::Byte, 1, 0, 0},
        {EmployeeFieldTable(), "Gender", 238, TFieldKind::Char16, 2, 0, 0},
        {EmployeeFieldTable(), "Wages", 976, TFieldKind::Double, 8, 0, 3},
        {EmployeeFieldTable(), "GrossWages", 1488, TFieldKind::Double, 8, 0, 3},
        {EmployeeFieldTable(), "DICompWages", 3344, TFieldKind::Double, 8, 0, 3},
        {EmployeeFieldTable(), "GrossWages_Hist", 14120, TFieldKind::Double, 8, 1, 65},
        {EmployeeFieldTable(), "DICompWages_Hist", 44280, TFieldKind::Double, 8, 1, 65},
        {EmployeeFieldTable(), "F1095CBoxe", 5374, TFieldKind::Bool, 1, 1, 156},
        {StateFieldTable(), "M_TaxRate", 680, TFieldKind::Double, 8, 1, 12},
        {CityFieldTable(), "StdDeductPct2", 724, TFieldKind::Int, 4, 0, 0},
        {FederalFieldTable(), "MedExclWages", 752, TFieldKind::Double, 8, 0, 0},
    };
    for (const Case& c : cases) {
        const TFieldInfo* f = FindField(c.Table, QString(c.Name));
        ASSERT_NE(f, nullptr) << c.Name;
        EXPECT_EQ(f->Offset, c.Offset) << c.Name;
        EXPECT_EQ(f->Kind, c.Kind) << c.Name;
        EXPECT_EQ(f->Size, c.Size) << c.Name;
        EXPECT_EQ(f->Lo, c.Lo) << c.Name;
        EXPECT_EQ(f->Hi, c.Hi) << c.Name;
    }
    EXPECT_EQ(FindField(CompanyFieldTable(), u"Unused_6360"), nullptr);
    EXPECT_EQ(FindField(CompanyFieldTable(), u"NoSuchField"), nullptr);
}

TEST(FieldTable, CompanyFilledByNameSurvivesAByteCopy) {
    TCompanyRec rec;
    TCompanyRec::InitNew(rec);
    FillAll(rec, CompanyFieldTable());

    EXPECT_EQ(rec.StateID[33].Str().left(1), QString::fromUtf8("é"));
    EXPECT_EQ(rec.F941Amount[22],
              FieldText(&rec, *FindField(CompanyFieldTable(), u"F941Amount"), 22).toDouble());
    for (unsigned char b : rec.Unused_12075)
        ASSERT_EQ(b, 0);

    unsigned char file[sizeof(TCompanyRec)];
    std::memcpy(file, &rec, sizeof file);
    TCompanyRec back;
    std::memcpy(&back, file, sizeof back);
    EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);
    ExpectAllRead(back, CompanyFieldTable());
}

TEST(FieldTable, EmployeeFilledByNameSurvivesAByteCopy) {
    TEmployeeRec rec;
    TEmployeeRec::InitNew(rec);
    FillAll(rec, EmployeeFieldTable());

    const TFieldTable table = EmployeeFieldTable();
    const TFieldInfo* netPay = FindField(table, u"NetPay");
    EXPECT_EQ(rec.ToDate(tdNetPay, iYtd), FieldText(&rec, *netPay, iYtd).toDouble());
    const TFieldInfo* hist = FindField(table, u"GrossWages_Hist");
    EXPECT_EQ(rec.History[tdGrossWages][65], FieldText(&rec, *hist, 65).toDouble());
    for (unsigned char b : rec.Unused_44800)
        ASSERT_EQ(b, 0);

    std::vector<unsigned char> file(sizeof(TEmployeeRec));
    std::memcpy(file.data(), &rec, file.size());
    TEmployeeRec back;
    std::memcpy(&back, file.data(), sizeof back);
    EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);
    ExpectAllRead(back, table);
}

TEST(FieldTable, StoringConvertsOrRefusesWithAReason) {
    struct Case {
        const char* Field;
        int Index;
        const char* Value;
        const char* Stored; // nullptr: refused
    } cases[] = {
        {"CurrSalary", 0, " 1234.56 ", "1234.56"},
        {"CurrSalary", 0, "-0.5", "-0.5"},
        {"CurrSalary", 0, "", "0"},
        {"CurrSalary", 0, "1e3", "1000"},
        {"CurrSalary", 0, "1,5", nullptr},
        {"CurrSalary", 0, "12abc", nullptr},
        {"CurrSalary", 0, "nan", nullptr},
        {"CurrSalary", 0, "1e400", nullptr},
        {"GrossWages", 3, "0.1", "0.1"},
        {"GrossWages", 4, "1", nullptr},
        {"FedWithAllow", 0, "-2147483648", "-2147483648"},
        {"FedWithAllow", 0, "2147483648", nullptr},
        {"FedWithAllow", 0, "1.5", nullptr},
        {"Frequency", 0, "255", "255"},
        {"Frequency", 0, "256", nullptr},
        {"Frequency", 0, "-1", nullptr},
        {"Married", 0, "TRUE", "1"},
        {"Married", 0, "false", "0"},
        {"Married", 0, "yes", nullptr},
        {"Married", 1, "1", nullptr},
        {"Gender", 0, "F", "F"},
        {"Gender", 0, "", ""},
        {"Gender", 0, "FM", nullptr},
        {"CityName", 0, "Philadelphia", "Philad"},
        {"FirstName", 0, "Zoë", "Zoë"},
        {"FirstName", 0, "Œuvre €", "Œuvre €"},
        {"LastName", 0, "Łukasz", nullptr},
        {"LastName", 0, "Nguyễn", nullptr},
        {"UserItemMethod", 16, "1", nullptr},
    };
    const TFieldTable table = EmployeeFieldTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " <- \"" + c.Value + "\"");
        const TFieldInfo* f = FindField(table, QString(c.Field));
        ASSERT_NE(f, nullptr);
        TEmployeeRec rec;
        TEmployeeRec::InitNew(rec);
        if (f->ValidIndex(c.Index)) {
            ASSERT_TRUE(SetFieldText(&rec, *f, c.Index, "1", nullptr));
        }
        std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(&rec),
                                          reinterpret_cast<unsigned char*>(&rec) + sizeof rec);
        QString error;
        bool ok = SetFieldText(&rec, *f, c.Index, QString::fromUtf8(c.Value), &error);
        if (c.Stored) {
            EXPECT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(FieldText(&rec, *f, c.Index), QString::fromUtf8(c.Stored));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(error.contains(c.Field)) << error.toStdString();
            EXPECT_EQ(std::memcmp(before.data(), &rec, sizeof rec), 0) << "a refused value stored";
        }
    }
}

TEST(FieldTable, ReadingDamagedBytesAndBadIndexes) {
    TCompanyRec rec;
    TCompanyRec::InitNew(rec);
    auto* bytes = reinterpret_cast<unsigned char*>(&rec);
    const TFieldTable table = CompanyFieldTable();

    bytes[9512] = 0x80;
    EXPECT_EQ(FieldText(&rec, *FindField(table, u"PayrollPosted"), 0), "1");
    bytes[887] = 0xFF; // StateID[33], string[16]
    std::memset(bytes + 888, 'Z', 16);
    EXPECT_EQ(FieldText(&rec, *FindField(table, u"StateID"), 33), QString(16, 'Z'));

    EXPECT_THROW(FieldText(&rec, *FindField(table, u"StateID"), 0), std::out_of_range);
    EXPECT_THROW(FieldText(&rec, *FindField(table, u"Name"), 1), std::out_of_range);
}

TEST(FieldTable, NumbersIgnoreTheUserLocale) {
    QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TFederalRec rec;
    TFederalRec::InitNew(rec);
    const TFieldInfo* f = FindField(FederalFieldTable(), u"MaxFICAWages");
    QString error;
    EXPECT_TRUE(SetFieldText(&rec, *f, 0, "176100.5", &error)) << error.toStdString();
    EXPECT_EQ(rec.MaxFICAWages, 176100.5);
    EXPECT_EQ(FieldText(&rec, *f, 0), "176100.5");
    EXPECT_FALSE(SetFieldText(&rec, *f, 0, "176100,5", &error));
    QLocale::setDefault(saved);
}

TEST(FieldTable, ResolvesReferencesAsUsersWriteThem) {
    struct Case {
        TFieldTable Table;
        const char* Ref;
        const char* Field; // nullptr: refused
        int Index;
    } cases[] = {
        {CompanyFieldTable(), "payrollposted", "PayrollPosted", 0},
        {CompanyFieldTable(), "StateID[33]", "StateID", 33},
        {CompanyFieldTable(), " stateid [ 33 ] ", "StateID", 33},
        {CompanyFieldTable(), "StateID2[54]", "StateID2", 54},
        {CompanyFieldTable(), "F941Amount5", "F941Amount", 5},
        {CompanyFieldTable(), "UserEarnings1", "UserEarnings", 1},
        {CompanyFieldTable(), "F1094CBox9", "F1094CBox9", 0},
        {EmployeeFieldTable(), "GrossWages_iYtd", "GrossWages", 3},
        {EmployeeFieldTable(), "UserPay1_iMtd", "UserPay1", 1},
        {EmployeeFieldTable(), "RUserDeduct5", "RUserDeduct", 5},
        {EmployeeFieldTable(), "GrossWages_Hist[65]", "GrossWages_Hist", 65},
        {CompanyFieldTable(), "StateID", nullptr, 0},
        {CompanyFieldTable(), "StateID[55]", nullptr, 0},
        {CompanyFieldTable(), "F941Amount23", nullptr, 0},
        {CompanyFieldTable(), "PayrollPosted[1]", nullptr, 0},
        {CompanyFieldTable(), "Name1", nullptr, 0},
        {CompanyFieldTable(), "NoSuchField", nullptr, 0},
        {EmployeeFieldTable(), "CurrSalary_iYtd", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ref);
        int index = -1;
        QString error;
        const TFieldInfo* f = ResolveField(c.Table, QString(c.Ref), &index, &error);
        if (c.Field) {
            ASSERT_NE(f, nullptr) << error.toStdString();
            EXPECT_STREQ(f->Name, c.Field);
            EXPECT_EQ(index, c.Index);
        } else {
            EXPECT_EQ(f, nullptr);
            EXPECT_FALSE(error.isEmpty());
        }
    }
}
