#pragma once

#include "core/storage/DataModule.h"
#include "core/util/Prompt.h"
#include "core/util/States.h"
#include "gui/controls/CheckBoxEdit.h"
#include "gui/controls/DeluxeComboBox.h"
#include "gui/controls/DollarEdit.h"
#include "gui/controls/StateEdit.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

// A client file set in a temporary folder for the employee windows, with
// valid employees to browse. Boxes are answered by the scripted prompt.
struct TEmployeeClient {
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TPromptScope Scope{Prompt};
    TDataModule Dm;

    explicit TEmployeeClient(int employees = 0) {
        Dm.SetTableFiles(Dir.filePath("SALVORA.ST"), Dir.filePath("SALVORA.CIT"));
        Dm.NewClientFile(File());
        for (int i = 1; i <= employees; ++i)
            AddEmployee(QStringLiteral("Worker%1").arg(QChar(u'A' + i - 1)),
                        QStringLiteral("212-34-%1").arg(5670 + i));
    }

    QString File() const { return Dir.filePath("Acme.P25"); }

    static std::unique_ptr<TEmployeeRec> Valid(const QString& first, const QString& ssn) {
        auto rec = std::make_unique<TEmployeeRec>();
        TEmployeeRec::InitNew(*rec);
        rec->FirstName = first;
        rec->LastName = "Lopez";
        rec->Address = "12 Main St";
        rec->City = "Newark";
        rec->State = "NJ";
        rec->ZipCode = "07102";
        rec->EmployeeNum = 7;
        rec->WorkState = "NJ";
        rec->WorkStateNum = StateIndex("NJ") + 1;
        rec->PhoneNumber = "973-555-1212";
        rec->Gender = u'F';
        rec->SocSecNum = ssn;
        rec->Department = "Sales";
        rec->Position = "Clerk";
        rec->Frequency = 1;
        rec->Single = true;
        rec->RegularRate = 12.5;
        rec->OverTimeRate = 18.75;
        rec->StdRegTime = 40;
        return rec;
    }

    // The first employee takes the unused record a new file starts with.
    void AddEmployee(const QString& first, const QString& ssn) {
        TRecordSet& rs = Dm.RSEmployee;
        rs.FirstRec();
        if (rs.RecordCount() > 1 || !Dm.EmployeeRec.FirstName.Str().isEmpty()) rs.NewRec();
        Dm.EmployeeRec = *Valid(first, ssn);
        rs.PostRec();
        Dm.EmployeeCount = rs.RecordCount();
        rs.FirstRec();
    }

    // Record num as the file holds it.
    std::unique_ptr<TEmployeeRec> Stored(int num) const {
        auto rec = std::make_unique<TEmployeeRec>();
        QFile file(File());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(num - 1) * qint64(sizeof *rec)) ||
            file.read(reinterpret_cast<char*>(rec.get()), sizeof *rec) != qint64(sizeof *rec))
            return nullptr;
        return rec;
    }
    qint64 StoredCount() const { return QFile(File()).size() / qint64(sizeof(TEmployeeRec)); }

    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : Prompt.Shown)
            texts << box.Text;
        return texts;
    }
};

// Types a valid employee into a window's fields (any window with Field()).
template <class TWindow>
void FillValid(const TWindow& w, const QString& first, const QString& ssn) {
    const auto text = [&](const char* name, const QString& value) {
        qobject_cast<QLineEdit*>(w.Field(QLatin1String(name)))->setText(value);
    };
    text("FirstName", first);
    text("LastName", QStringLiteral("Lopez"));
    text("Address", QStringLiteral("12 Main St"));
    text("City", QStringLiteral("Newark"));
    text("ZipCode", QStringLiteral("07102"));
    text("EmployeeNum", QStringLiteral("7"));
    text("PhoneNumber", QStringLiteral("973-555-1212"));
    text("SocSecNum", ssn);
    qobject_cast<TStateEdit*>(w.Field(QStringLiteral("State")))->setCurrentText("NJ");
    qobject_cast<TStateEdit*>(w.Field(QStringLiteral("WorkState")))->setCurrentText("NJ");
    qobject_cast<QComboBox*>(w.Field(QStringLiteral("Gender")))->setCurrentText("M");
    qobject_cast<TDeluxeComboBox*>(w.Field(QStringLiteral("Department")))->setEditText("Sales");
    qobject_cast<TDeluxeComboBox*>(w.Field(QStringLiteral("Position")))->setEditText("Clerk");
    auto* frequency = qobject_cast<QComboBox*>(w.Field(QStringLiteral("Frequency")));
    if (frequency->isEnabled()) frequency->setCurrentIndex(1);
    qobject_cast<TCheckBoxEdit*>(w.Field(QStringLiteral("Married")))->SetChecked(true);
    qobject_cast<TDollarEdit*>(w.Field(QStringLiteral("RegularRate")))->SetValue(20);
    qobject_cast<TDollarEdit*>(w.Field(QStringLiteral("OverTimeRate")))->SetValue(30);
    qobject_cast<TDollarEdit*>(w.Field(QStringLiteral("StdRegTime")))->SetValue(40);
}
