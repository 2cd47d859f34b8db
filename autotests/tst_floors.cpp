#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A floor of the source tree: its folders (a file, for main.cpp) and its height. A file
// includes from its own floor or from a lower one; stats/ and platform/ stand side by side on
// the ground, and neither includes the other.
struct Piano {
    QString nome;
    int altezza = 0;
    QStringList cartelle;
};

const QList<Piano> &piani()
{
    static const QList<Piano> elenco = {
        {u"stats"_s, 0, {u"stats/"_s}},
        {u"platform"_s, 0, {u"platform/"_s}},
        {u"frame"_s, 1, {u"frame/"_s}},
        {u"reports"_s, 2, {u"reports/"_s}},
        {u"validation/common"_s, 3, {u"validation/common/"_s}},
        // One floor: reproducibility uses the series window of intermediate precision.
        {u"validation windows"_s, 4,
         {u"validation/calibration/"_s, u"validation/limits/"_s, u"validation/precision/"_s,
          u"validation/intermediate/"_s, u"validation/reproducibility/"_s,
          u"validation/accuracy/"_s, u"validation/specificity/"_s}},
        {u"app"_s, 5, {u"app/"_s}},
        {u"main.cpp"_s, 6, {u"main.cpp"_s}},
    };
    return elenco;
}

// The floor of a path relative to the source folder, or nullptr when it stands on none.
const Piano *pianoDi(const QString &percorso)
{
    for (const Piano &piano : piani()) {
        for (const QString &cartella : piano.cartelle) {
            if (percorso.startsWith(cartella))
                return &piano;
        }
    }
    return nullptr;
}

QDir cartellaSorgenti()
{
    return QDir(QStringLiteral(QUORIN_SOURCE_DIR));
}

// Every C++ source of the program below folder, relative to the source folder. The tests, the
// build tools, hidden folders and build folders are not part of the program.
void raccogliSorgenti(const QDir &cartella, QStringList &sorgenti)
{
    const QDir radice = cartellaSorgenti();
    if (cartella.exists(u"CMakeCache.txt"_s))
        return;
    const QString relativa = radice.relativeFilePath(cartella.path());
    if (relativa == u"autotests"_s || relativa == u"tools"_s)
        return;
    for (const QFileInfo &file :
         cartella.entryInfoList({u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDir::Name))
        sorgenti << radice.relativeFilePath(file.filePath());
    for (const QFileInfo &sotto : cartella.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        raccogliSorgenti(QDir(sotto.filePath()), sorgenti);
}

const QStringList &sorgenti()
{
    static const QStringList elenco = [] {
        QStringList s;
        raccogliSorgenti(cartellaSorgenti(), s);
        return s;
    }();
    return elenco;
}

// The first folders of the floors' paths ("stats", "validation", ...): the folders of the
// program's own sources.
const QStringList &cartelleProgramma()
{
    static const QStringList elenco = [] {
        QStringList c;
        for (const Piano &piano : piani()) {
            for (const QString &cartella : piano.cartelle) {
                const qsizetype barra = cartella.indexOf(u'/');
                if (barra > 0 && !c.contains(cartella.left(barra)))
                    c << cartella.left(barra);
            }
        }
        return c;
    }();
    return elenco;
}

// The file an include of sorgente reaches, relative to the source folder, as the compiler
// finds it: a quoted name beside the including file first, then from the source folder, the
// one include folder of the program's targets; a name in angle brackets from the include
// folders alone. Empty for a name in angle brackets outside the program's own folders (Qt's,
// the standard library's).
QString inclusione(const QString &sorgente, const QString &nome, bool traVirgolette)
{
    const QDir radice = cartellaSorgenti();
    if (!traVirgolette)
        return cartelleProgramma().contains(nome.section(u'/', 0, 0)) ? QDir::cleanPath(nome)
                                                                     : QString();
    const QString accanto = QFileInfo(sorgente).path() + u'/' + nome;
    if (QFileInfo::exists(radice.filePath(accanto)))
        return QDir::cleanPath(accanto);
    return QDir::cleanPath(nome);
}

// The includes of sorgente that reach above its floor, or to a folder on no floor, one line
// each: "frame/X.cpp:10: "validation/common/Y.h" is on validation/common, above frame"; an
// include in angle brackets of the program's own folders counts as a quoted one.
QStringList inclusioniFuoriPiano(const QString &sorgente, const Piano &piano)
{
    QFile file(cartellaSorgenti().filePath(sorgente));
    if (!file.open(QIODevice::ReadOnly))
        return {u"%1: cannot be read"_s.arg(sorgente)};
    static const QRegularExpression include(
        uR"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re"_s);
    QStringList errori;
    const QStringList righe = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QRegularExpressionMatch m = include.match(righe.at(i));
        if (!m.hasMatch())
            continue;
        const bool traVirgolette = m.hasCaptured(1);
        const QString nome = traVirgolette ? m.captured(1) : m.captured(2);
        const QString incluso = inclusione(sorgente, nome, traVirgolette);
        // A generated header (ui_*.h) names no folder and stands on no floor.
        if (!incluso.contains(u'/'))
            continue;
        const Piano *suo = pianoDi(incluso);
        const QString scritto = traVirgolette ? u"\"%1\""_s.arg(nome) : u"<%1>"_s.arg(nome);
        const QString dove = u"%1:%2: %3"_s.arg(sorgente, QString::number(i + 1), scritto);
        if (!suo)
            errori << u"%1 is on no floor"_s.arg(dove);
        else if (suo != &piano && suo->altezza >= piano.altezza)
            errori << u"%1 is on %2, %3 %4"_s.arg(
                dove, suo->nome, suo->altezza == piano.altezza ? u"beside"_s : u"above"_s,
                piano.nome);
    }
    return errori;
}

} // namespace

class TestFloors : public QObject
{
    Q_OBJECT

private slots:
    void everySourceOnAFloor();
    void includesStayOnTheirFloor_data();
    void includesStayOnTheirFloor();
};

// A source in a folder of no floor would escape the check of its includes.
void TestFloors::everySourceOnAFloor()
{
    QVERIFY2(sorgenti().contains(u"main.cpp"_s),
             qPrintable(u"no main.cpp in %1"_s.arg(QStringLiteral(QUORIN_SOURCE_DIR))));
    QStringList senzaPiano;
    for (const QString &sorgente : sorgenti()) {
        if (!pianoDi(sorgente))
            senzaPiano << sorgente;
    }
    QVERIFY2(senzaPiano.isEmpty(), qPrintable(u"on no floor: "_s + senzaPiano.join(u", "_s)));
}

void TestFloors::includesStayOnTheirFloor_data()
{
    QTest::addColumn<int>("indice");
    for (qsizetype i = 0; i < piani().size(); ++i)
        QTest::newRow(qPrintable(piani().at(i).nome)) << int(i);
}

void TestFloors::includesStayOnTheirFloor()
{
    QFETCH(int, indice);
    const Piano &piano = piani().at(indice);
    QStringList errori;
    int letti = 0;
    for (const QString &sorgente : sorgenti()) {
        if (pianoDi(sorgente) != &piano)
            continue;
        ++letti;
        errori << inclusioniFuoriPiano(sorgente, piano);
    }
    QVERIFY2(letti > 0, "no sources on this floor");
    QVERIFY2(errori.isEmpty(), qPrintable(u"\n"_s + errori.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestFloors)
#include "tst_floors.moc"
