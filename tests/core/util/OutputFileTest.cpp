#include "core/util/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class OutputFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir Dir;
};

// An input is recognised under its own name, through a link, a hard link
// and a relative path; it keeps its bytes and nothing else is left behind.
TEST_F(OutputFileTest, AnInputIsNeverOverwritten) {
    Write("Acme.P25", "employees");
    ASSERT_TRUE(QFile::link(Path("Acme.P25"), Path("soft.pdf")));
    ASSERT_EQ(::link(QFile::encodeName(Path("Acme.P25")).constData(),
                     QFile::encodeName(Path("hard.pdf")).constData()),
              0);
    const QString relative = QDir::current().relativeFilePath(Path("sub/../Acme.P25"));
    QDir().mkpath(Path("sub"));
    const QStringList inputs{Path("Acme.C25"), Path("Acme.P25")};
    for (const QString& target : {Path("Acme.P25"), Path("soft.pdf"), Path("hard.pdf"), relative}) {
        try {
            WriteOutputFile(target, "%PDF", inputs);
            ADD_FAILURE() << "wrote " << target.toStdString();
        } catch (const EOutputFileException& e) {
            EXPECT_TRUE(e.Message().contains("which the program reads")) << e.what();
        }
    }
    // A missing input is still an input: its name is refused too.
    EXPECT_THROW(WriteOutputFile(Path("Acme.C25"), "%PDF", inputs), EOutputFileException);
    EXPECT_EQ(Read("Acme.P25"), "employees");
    EXPECT_FALSE(QFile::exists(Path("Acme.C25")));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    WriteOutputFile(Path("report.pdf"), "%PDF", inputs);
    EXPECT_EQ(Read("report.pdf"), "%PDF");
    WriteOutputFile(Path("report.pdf"), "%PDF-2", inputs);
    EXPECT_EQ(Read("report.pdf"), "%PDF-2");
}

// Reports carry social security and bank numbers: new or replacing a file
// others could read, the output is the user's alone.
TEST_F(OutputFileTest, AnOutputIsReadableByTheUserOnly) {
    Write("shared.pdf", "old");
    ASSERT_TRUE(QFile::setPermissions(Path("shared.pdf"), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ReadGroup | QFile::ReadOther));
    for (const char* name : {"new.pdf", "shared.pdf"}) {
        WriteOutputFile(Path(name), "%PDF", {});
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(Path(name)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

// A link in the output's folder is replaced by the output; the file it
// points to, or would create, outside that folder is never written.
TEST_F(OutputFileTest, ALinkIsReplacedNotFollowed) {
    QTemporaryDir outside;
    const QString sentinel = outside.filePath("sentinel");
    QFile f(sentinel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    const struct {
        const char* Name;
        QString Target;
    } cases[] = {{"link to a file", sentinel}, {"dangling link", outside.filePath("planted")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile::remove(Path("report.pdf"));
        ASSERT_TRUE(QFile::link(c.Target, Path("report.pdf")));
        WriteOutputFile(Path("report.pdf"), "%PDF", {});
        EXPECT_EQ(Read("report.pdf"), "%PDF");
        EXPECT_FALSE(QFileInfo(Path("report.pdf")).isSymLink());
    }
    QFile check(sentinel);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "keep me");
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sentinel"});
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

// A pipe (like a device) is written into, not replaced by a regular file.
TEST_F(OutputFileTest, ASpecialFileIsWrittenToInPlace) {
    const QByteArray fifo = QFile::encodeName(Path("pipe"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteOutputFile(Path("pipe"), "<html></html>", {});
    char buf[64] = {};
    EXPECT_EQ(::read(reader, buf, sizeof buf), 13);
    EXPECT_STREQ(buf, "<html></html>");
    ::close(reader);
    struct stat st;
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace
