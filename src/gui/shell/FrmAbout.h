#pragma once

#include <QDialog>

class QLabel;

// "About Salvora (Salvora)": product name, version, build and the machine's memory.
class TFrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    // "2025.1.0.0": major, minor, release and build of the program's version.
    static QString BuildNumber();
    // Total physical memory in kilobytes and the share in use, in percent;
    // -1 when the system does not tell.
    static qint64 PhysicalMemoryKB();
    static int MemoryLoadPct();
};
