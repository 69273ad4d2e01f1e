#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// Reports compared as text: pdftotext -layout of the PDF the command line
// wrote, against a committed reference under golden/.

inline QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString GoldenDir() {
    return QStringLiteral(SALVORA_GOLDEN_DIR);
}

// Compares text with a committed reference; SALVORA_UPDATE_GOLDEN=1 writes it instead.
inline void ExpectGolden(const QString& text, const QString& name) {
    const QString path = GoldenDir() + name;
    const QString test = QString::fromLatin1(
        ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    if (qEnvironmentVariableIsSet("SALVORA_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing reference " << path.toStdString();
    const QString expected = QString::fromUtf8(in.readAll());
    EXPECT_EQ(text.toStdString(), expected.toStdString())
        << "The rendered report differs from " << path.toStdString()
        << ".\nIf the change is intended, regenerate the reference with:\n"
        << "  SALVORA_UPDATE_GOLDEN=1 ctest --test-dir <build dir> -R '" << test.toStdString()
        << "'\nand review the difference with git diff.";
}
