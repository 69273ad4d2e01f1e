#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// What a user reads (captions, menus, messages, help pages) is spelled right.
class ShippedTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void NoKnownMisspellings();
};

void ShippedTextsTest::NoKnownMisspellings() {
    const QStringList wrong = {
        "Empoyee",     "Jounal",   "Processig",    "EmployeeTax Rate", "your's",
        "occured",     "Pasword",  "its the only", "connnect",         "Click on Ok",
        "clicking Ok", "click Ok", "\"&Ok\"",      "<b>Ok</b>",        "Salvora\\2025",
        "Disabilty",   "Vaction",  "supension",    "cannot no be",
    };
    const QString root = QStringLiteral(SALVORA_SOURCE_DIR);
    QStringList found;
    int files = 0;
    for (const auto& [folder, patterns] :
         {std::pair{QStringLiteral("/src"), QStringList{"*.cpp", "*.h"}},
          std::pair{QStringLiteral("/data/help"), QStringList{"*.html"}}}) {
        QDirIterator it(root + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            const QString name = file.fileName().mid(root.size() + 1);
            for (const QString& w : wrong)
                if (text.contains(w)) found << name + ": " + w;
            // Messages are laid out by the box, not by padding words with blanks.
            if (!name.endsWith(QStringLiteral(".html"))) {
                static const QRegularExpression literal(
                    QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\""));
                static const QRegularExpression padded(QStringLiteral("[A-Za-z,.;:]  +[A-Za-z]"));
                for (auto m = literal.globalMatch(text); m.hasNext();) {
                    const QString lit = m.next().captured();
                    if (lit.contains(padded)) found << name + ": " + lit;
                }
            }
        }
    }
    QVERIFY(files > 100); // the folders were found
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(ShippedTextsTest)
#include "ShippedTextsTest.moc"
