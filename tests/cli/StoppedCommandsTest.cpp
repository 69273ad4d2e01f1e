#include "CliTestSupport.h"

#include "../core/payroll/PostingFixture.h"

#include <QDirIterator>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

constexpr int kStopped = 86; // salvora-cli's exit status at an armed fault step

void CopyTree(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

// A posting or a quarter close stopped at any step of salvora-cli: the next
// command opens the client (the open finishes or undoes the change) and finds
// it as before or as after, its names never missing in between.
TEST(CliStops, AChangeStoppedAtAnyStepLeavesAClientTheNextCommandOpens) {
    const struct {
        const char* Name;
        QStringList Before; // commands that prepare the client
        QString Command;
    } cases[] = {{"post", {}, "post"}, {"close quarter", {"post"}, "close-quarter"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCliRunner cli;
        const QString file = cli.Run({"new", "Acme"}).Out.trimmed();
        ASSERT_TRUE(QFile::exists(file));
        {
            auto dm = PostingFixture::Module(cli.Program());
            PostingFixture::Build(*dm, file, {1000, 2500});
        }
        for (const QString& command : c.Before)
            ASSERT_EQ(cli.Run({command, file, "--yes"}).Code, 0);
        const QString company = QDir(cli.DataFolder()).filePath("Acme.C25");
        const auto set = [&] {
            return PostingFixture::Bytes(file) + PostingFixture::Bytes(company);
        };
        const QString pristine = cli.Path("pristine");
        CopyTree(cli.DataFolder(), pristine);
        const QByteArray before = set();
        ASSERT_EQ(cli.Run({c.Command, file, "--yes"}).Code, 0);
        const QByteArray after = set();
        ASSERT_NE(before, after);

        int sawBefore = 0, sawAfter = 0;
        long k = 1;
        for (;; ++k) {
            CopyTree(pristine, cli.DataFolder());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("SALVORA_FAULT_STEP", QString::number(k));
            const int code = cli.Run({c.Command, file, "--yes"}, {}, env).Code;
            if (code == 0) break; // the whole command ran: every step was a stop
            ASSERT_EQ(code, kStopped) << "step " << k;
            EXPECT_TRUE(QFileInfo::exists(file) && QFileInfo::exists(company))
                << "a name of the client is missing after a stop at step " << k;
            const auto status = cli.Run({"status", file});
            EXPECT_EQ(status.Code, 0) << "step " << k << ": " << status.Err.toStdString();
            const QByteArray now = set();
            if (now == before)
                ++sawBefore;
            else if (now == after)
                ++sawAfter;
            else
                ADD_FAILURE() << "half-changed after a stop at step " << k;
        }
        EXPECT_GT(k, 10);
        EXPECT_GT(sawBefore, 0);
        EXPECT_GT(sawAfter, 0);
    }
}

} // namespace
