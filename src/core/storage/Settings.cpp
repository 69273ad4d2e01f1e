#include "core/storage/Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

const QString TSettings::DefaultFederalPaymentURL = QStringLiteral("https://www.eftps.gov/eftps/");
const QString TSettings::DefaultStyleName = QStringLiteral("Cyan Dusk");

namespace {

QString Path(const QString& key, const QString& name) {
    return key + QLatin1Char('/') + name;
}

std::unique_ptr<QSettings> UserSettings(TSettingsMode mode) {
    const QString path = qEnvironmentVariable("SALVORA_SETTINGS");
    if (!path.isEmpty()) return std::make_unique<QSettings>(path, QSettings::IniFormat);
    const QString organisation = mode == TSettingsMode::Maintainer ? QStringLiteral("SalvoraTest")
                                                                   : QStringLiteral("Salvora");
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organisation,
                                       QStringLiteral("2025"));
}

// An INI line with an unquoted comma reads back as a list.
QString AsString(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.canConvert<QString>() ? value.toString() : QString();
}

} // namespace

QString TSettings::FolderError(const QString& optionFile) {
    const bool fromOption = !optionFile.isEmpty();
    const QString file = fromOption ? optionFile : qEnvironmentVariable("SALVORA_SETTINGS");
    if (file.isEmpty() || !QFileInfo(file).isDir()) return {};
    return QStringLiteral("%1 needs a file; %2 is a folder")
        .arg(fromOption ? QStringLiteral("--settings") : QStringLiteral("SALVORA_SETTINGS"), file);
}

TSettings::TSettings(TSettingsMode mode) : FSettings(UserSettings(mode)) {}

TSettings::TSettings(const QString& iniPath)
    : FSettings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

TSettings::~TSettings() = default;

QString TSettings::FileName() const {
    return FSettings->fileName();
}

bool TSettings::KeyExists(const QString& key) const {
    return FSettings->childGroups().contains(key);
}

bool TSettings::ValueExists(const QString& key, const QString& name) const {
    return FSettings->contains(Path(key, name));
}

QString TSettings::ReadString(const QString& key, const QString& name) const {
    return AsString(FSettings->value(Path(key, name)));
}

int TSettings::ReadInteger(const QString& key, const QString& name) const {
    bool ok = false;
    const int value = ReadString(key, name).trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool TSettings::ReadBool(const QString& key, const QString& name) const {
    const QString text = ReadString(key, name).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    // Anything else that is not a non-zero number is false.
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    return ok && number != 0;
}

void TSettings::WriteString(const QString& key, const QString& name, const QString& value) {
    FSettings->setValue(Path(key, name), value);
}

void TSettings::WriteInteger(const QString& key, const QString& name, int value) {
    FSettings->setValue(Path(key, name), value);
}

void TSettings::WriteBool(const QString& key, const QString& name, bool value) {
    FSettings->setValue(Path(key, name), value);
}

void TSettings::CreateMissingKeys() {
    if (!KeyExists(QStringLiteral("TaxPayments"))) {
        WriteString(QStringLiteral("TaxPayments"), QStringLiteral("Federal"),
                    DefaultFederalPaymentURL);
        WriteString(QStringLiteral("TaxPayments"), QStringLiteral("State"), QString());
    }
    if (!KeyExists(QStringLiteral("Scaling")))
        WriteInteger(QStringLiteral("Scaling"), QStringLiteral("ScalingPct"), DefaultScalingPct);
    if (!KeyExists(QStringLiteral("Style")))
        WriteString(QStringLiteral("Style"), QStringLiteral("StyleName"), DefaultStyleName);
    if (!KeyExists(QStringLiteral("Splash")))
        WriteBool(QStringLiteral("Splash"), QStringLiteral("Display"), true);
    Sync();
}

bool TSettings::Sync() {
    FSettings->sync();
    return FSettings->status() == QSettings::NoError;
}
