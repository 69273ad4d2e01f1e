#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TDataModule;
class TSettings;

// What the check windows work with: the open client, the shared printer
// setting, the report project with the check artwork, the files the program
// reads (never written over by an export) and the help.
struct TCheckWindowContext {
    TDataModule& Dm;
    TSettings* Settings = nullptr;
    QString ProjectFile;
    QStringList Inputs;
    std::function<void(int)> Help;
};

