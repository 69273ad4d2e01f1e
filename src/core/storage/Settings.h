#pragma once

#include <QString>

#include <memory>

class QSettings;

enum class TSettingsMode { Normal, Maintainer };

// The per-user settings: keys ("TaxPayments") holding named values
// ("Federal"), kept in an INI file. The default file is the user's own; the
// environment variable SALVORA_SETTINGS names another one so that scripts and
// tests never touch it. A value that is missing or cannot be read reads as
// empty, 0 or false.
class TSettings {
public:
    explicit TSettings(TSettingsMode mode = TSettingsMode::Normal);
    explicit TSettings(const QString& iniPath);
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    // Why the settings file named by an option (or, without one, by
    // SALVORA_SETTINGS) cannot be used, or empty: QSettings would quietly
    // keep nothing in a folder.
    static QString FolderError(const QString& optionFile);

    static const QString DefaultFederalPaymentURL;
    static const QString DefaultStyleName;
    static constexpr int DefaultScalingPct = 100;

    QString FileName() const;
    // The same file for code that keeps its own keys through QSettings.
    QSettings& Native() { return *FSettings; }

    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& key, const QString& name) const;

    QString ReadString(const QString& key, const QString& name) const;
    int ReadInteger(const QString& key, const QString& name) const;
    bool ReadBool(const QString& key, const QString& name) const;

    void WriteString(const QString& key, const QString& name, const QString& value);
    void WriteInteger(const QString& key, const QString& name, int value);
    void WriteBool(const QString& key, const QString& name, bool value);

    // Creates "TaxPayments", "Scaling", "Style" and "Splash" with their
    // defaults, each only when the key is missing, and writes them out.
    void CreateMissingKeys();

    // Writes pending changes out; false when the file could not be read or written.
    bool Sync();

private:
    std::unique_ptr<QSettings> FSettings;
};
