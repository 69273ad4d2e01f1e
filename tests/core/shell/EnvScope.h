#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <optional>

// Sets (or with an empty value, unsets) an environment variable for the life
// of the object.
class TEnvScope {
public:
    TEnvScope(const char* name, const QString& value) : FName(name) {
        if (qEnvironmentVariableIsSet(name)) FOld = qEnvironmentVariable(name);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~TEnvScope() {
        if (FOld)
            qputenv(FName, QFile::encodeName(*FOld));
        else
            qunsetenv(FName);
    }
    TEnvScope(const TEnvScope&) = delete;
    TEnvScope& operator=(const TEnvScope&) = delete;

private:
    const char* FName;
    std::optional<QString> FOld;
};
