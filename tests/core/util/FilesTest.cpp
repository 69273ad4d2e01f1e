#include "core/util/Files.h"

#include "core/util/Exceptions.h"
#include "core/util/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

class FilesTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }

    void Write(const QString& name, const QByteArray& data) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(data), data.size());
    }

    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The message of the raised exception; empty when nothing was raised.
    QString CopyError(const QString& source, const QString& target, bool failIfExists) const {
        try {
            CopyFileOrRaise(Path(source), Path(target), failIfExists);
        } catch (const ECopyFileException& e) {
            return e.Message();
        }
        return {};
    }

    // The message names both files of the copy.
    QString Expected(const char* source, const char* target, int error) const {
        return QStringLiteral("The following error occurred during the copy file process:\r%1 to "
                              "%2: %3")
            .arg(Path(source), Path(target), qt_error_string(error));
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_F(FilesTest, CopyReplacesOrRefusesAnExistingTarget) {
    const QByteArray data = QByteArray("SSN 078-05-1120\n").repeated(10000);
    Write("a.P25", data);
    Write("b.P25", "old");

    CopyFailed = true;
    EXPECT_EQ(CopyError("a.P25", "copy.P25", true), QString());
    EXPECT_FALSE(CopyFailed);
    EXPECT_EQ(Read("copy.P25"), data);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(Path("copy.P25")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(CopyError("a.P25", "b.P25", true), Expected("a.P25", "b.P25", EEXIST));
    EXPECT_TRUE(CopyFailed);
    EXPECT_EQ(Read("b.P25"), QByteArray("old"));

    EXPECT_EQ(CopyError("a.P25", "b.P25", false), QString());
    EXPECT_FALSE(CopyFailed);
    EXPECT_EQ(Read("b.P25"), data);
    EXPECT_EQ(CountFiles(Path("*")), 3); // no temporary copies left behind
}

TEST_F(FilesTest, FailedCopiesRaiseWithTheSystemText) {
    Write("a.P25", "data");
    EXPECT_EQ(CopyError("missing.P25", "x.P25", false), Expected("missing.P25", "x.P25", ENOENT));
    EXPECT_TRUE(CopyFailed);
    EXPECT_FALSE(QFile::exists(Path("x.P25")));
    EXPECT_EQ(CopyError("a.P25", "no/such/folder/x.P25", false),
              Expected("a.P25", "no/such/folder/x.P25", ENOENT));
    EXPECT_EQ(CopyError(".", "x.P25", false), Expected(".", "x.P25", EISDIR));
    EXPECT_EQ(CountFiles(Path("*")), 1);
}

TEST_F(FilesTest, CountFilesMatchesWildcardsIgnoringCase) {
    for (const char* name : {"a.P25", "b.p25", ".hidden.P25", "c.C25", "x[1].P25", "noext"})
        Write(name, "");
    ASSERT_TRUE(QDir(Dir.path()).mkdir("sub.P25"));

    const struct {
        const char* mask;
        int count;
    } cases[] = {
        {"*.P25", 5},  {"*.*", 7},      {"*", 7},     {"?.C25", 1},
        {"x[1].*", 1}, {"[ab].P25", 0}, {"noext", 1}, {"*.W2S", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountFiles(Path(c.mask)), c.count) << c.mask;
    EXPECT_EQ(CountFiles(Dir.path() + "/"), 0);
    EXPECT_EQ(CountFiles(Path("missing/*.P25")), 0);
}

TEST(Files, SelectFolderAsksThePrompt) {
    TScriptedPrompt prompt;
    TPromptScope scope(prompt);
    prompt.FolderAnswers = {"/backup"};
    QString folder = "/start";
    EXPECT_TRUE(SelectFolder("Backup folder", folder));
    EXPECT_EQ(folder, QString("/backup"));
    EXPECT_FALSE(SelectFolder("Backup folder", folder));
    EXPECT_EQ(folder, QString("/backup"));
}

TEST(Files, SameFileComparesAbsolutePathsIgnoringCase) {
    const QString here = QDir::currentPath();
    const struct {
        QString a, b;
        bool same;
    } cases[] = {
        {here + "/data/Tovik.P25", here + "/DATA/tovik.p25", true},
        {"data/Tovik.P25", here + "/data/Tovik.P25", true},
        {here + "/data/Tovik.P25", here + "/data/Tovik.C25", false},
        {here + "/data/Tovik.P25", "", false},
        {"", "  ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
}
