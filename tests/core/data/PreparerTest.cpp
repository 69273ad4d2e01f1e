#include "core/data/PreparerRec.h"
#include "core/util/Exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using TFailure = std::pair<std::string, std::string>; // message, field

TPreparerRec ValidPreparer() {
    TPreparerRec p;
    p.PrepName = "Dana K. Ruiz";
    p.FirmName = "Ruiz, Hale & Co";
    p.Address = "40 Park Pl";
    p.City = "Newark";
    p.State = "NJ";
    p.ZipCode = "07102-1234";
    p.Phone = "973-555-1414";
    p.EIN = "22-1234567";
    p.PTIN = "P12345678";
    p.SignForm = true;
    return p;
}

TFailure Validate(const TPreparerRec& p) {
    try {
        PreparerRules::Validate(p);
    } catch (const EFieldException& e) {
        return {e.Message().toStdString(), e.FieldName().toStdString()};
    }
    return {};
}

struct TBreak {
    std::function<void(TPreparerRec&)> Apply;
    std::string Message;
    std::string Field;
};

const std::vector<TBreak>& Breaks() {
    static const std::vector<TBreak> breaks = {
        {[](TPreparerRec& p) { p.PrepName = " "; }, "Preparer's name is missing.", "PrepName"},
        {[](TPreparerRec& p) { p.FirmName = ""; }, "Firm's name is missing.", "FirmName"},
        {[](TPreparerRec& p) { p.Address = ""; }, "Address is missing.", "Address"},
        {[](TPreparerRec& p) { p.City = ""; }, "City name is missing.", "City"},
        {[](TPreparerRec& p) { p.State = ""; }, "State name is missing.", "State"},
        {[](TPreparerRec& p) { p.ZipCode = ""; }, "Zip code is missing or invalid.", "ZipCode"},
        {[](TPreparerRec& p) { p.Phone = "9735551414"; }, "Telephone number is invalid.", "Phone"},
        {[](TPreparerRec& p) { p.PTIN = "P1234567"; }, "PTIN is invalid", "PTIN"},
    };
    return breaks;
}

} // namespace

TEST(Preparer, ValidationMessagesAndOrder) {
    EXPECT_EQ(Validate(ValidPreparer()), TFailure{});
    const auto& breaks = Breaks();
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        TPreparerRec alone = ValidPreparer();
        breaks[i].Apply(alone);
        EXPECT_EQ(Validate(alone), (TFailure{breaks[i].Message, breaks[i].Field}));

        TPreparerRec withLater = ValidPreparer();
        for (std::size_t j = i; j < breaks.size(); ++j)
            breaks[j].Apply(withLater);
        EXPECT_EQ(Validate(withLater).first, breaks[i].Message);
    }
}

TEST(Preparer, PtinIsUpperCasedAndEinIsOptional) {
    TPreparerRec p = ValidPreparer();
    p.PTIN = "p12345678";
    p.EIN = "";
    EXPECT_EQ(Validate(p), TFailure{});

    p.PrepName = QString(50, u'N');
    PreparerRules::Normalize(p);
    EXPECT_EQ(p.PTIN, "P12345678");
    EXPECT_EQ(p.PrepName.size(), 45);
}

TEST(Preparer, SettingsRoundTrip) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Salvora.ini");
    const TPreparerRec saved = ValidPreparer();
    {
        QSettings settings(path, QSettings::IniFormat);
        SavePreparer(settings, saved);
    }
    QSettings settings(path, QSettings::IniFormat);
    TPreparerRec loaded;
    LoadPreparer(settings, loaded);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(settings.value("Preparer/SignForm").toBool(), true);
    EXPECT_EQ(settings.value("Preparer/PrintDate").toBool(), false);
}

TEST(Preparer, MissingKeyLeavesTheRecordEmptyAndIsNotCreated) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Salvora.ini");
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("DataFolder", "/tmp");
    TPreparerRec p = ValidPreparer();
    LoadPreparer(settings, p);
    EXPECT_EQ(p, TPreparerRec{});
    settings.sync();
    EXPECT_EQ(settings.childGroups(), QStringList{});
}

TEST(Preparer, HandEditedValuesAreReadSafely) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Salvora.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Preparer]\n"
                   "PrepName=" +
                   QByteArray(60, 'N') +
                   "\n"
                   "FirmName=Ruiz, Hale\n"
                   "SelfEmployed=true\n");
    }
    QSettings settings(path, QSettings::IniFormat);
    TPreparerRec p;
    LoadPreparer(settings, p);
    EXPECT_EQ(p.PrepName, QString(45, u'N'));
    EXPECT_EQ(p.FirmName, "Ruiz, Hale");
    EXPECT_TRUE(p.SelfEmployed);
    EXPECT_FALSE(p.SignForm);
    EXPECT_TRUE(p.PTIN.isEmpty());
}
