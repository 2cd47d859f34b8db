#include "app/Startup.h"

#include "frame/Define.h"
#include "frame/IniManager.h"
#include "frame/PrivateProfile.h"
#include "platform/files/FileWrite.h"
#include "frame/TestWindowRegistry.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/rights/Rights.h"
#include "platform/shell/Shell.h"
#include "validation/accuracy/Accu.h"
#include "validation/calibration/Tara.h"
#include "validation/common/FinestraTest.h"
#include "validation/intermediate/Prin.h"
#include "validation/limits/Limi.h"
#include "validation/precision/Prec.h"
#include "validation/reproducibility/Ripr.h"
#include "validation/specificity/Spec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int DocumentsFolderId = 5;

// Reads a folder key of [Percorsi]; "0" means not chosen yet: the default is taken and
// written back.
QString folderSetting(const IniManager &ini, const QString &key, const QString &defaultFolder)
{
    const QString value = ini.GetValue(key, u"0"_s);
    if (value != u"0"_s)
        return value;
    ini.SetValue(key, defaultFolder);
    return defaultFolder;
}

} // namespace

QString GetSpecialFolder(int folder)
{
    if (folder != DocumentsFolderId)
        return {};
    return Shell::documentsFolder();
}

bool CreaIni(const QString &openSave, const QString &backup)
{
    const auto initial = [](const QString &folder) {
        return PrivateProfile::singleLine(folder) ? folder : u"0"_s;
    };
    const QByteArray lines = PrivateProfile::fileBytes(
        u"[Percorsi]\r\nOpenSave=%1\r\nBackup=%2\r\n[Parametri]\r\nBkAutoSave=0\r\n"_s.arg(
            initial(openSave), initial(backup)));
    // Made as the database copy is: whole under a temporary name, and given its name only when
    // no other copy of the program starting at the same time has made one meanwhile. Nor does
    // it wait for the disk: a settings file that a crash leaves missing or empty is made again,
    // or given the default folders, by the next start.
    QString reason;
    if (CreaFile(define().FileIni, lines, reason) == EsitoCreazione::Fallito) {
        MessaggioErroreImprevisto(75, u"CreaIni"_s, reason);
        return false;
    }
    return true;
}

bool CopiaDatabase(const QString &source, const QString &destination)
{
    if (!QFileInfo(destination).isFile()) {
        // Copied under a temporary name and renamed into place, so that another copy of the
        // program starting at the same time finds either no database or a whole one; when
        // that other copy was first, its database is used as it is.
        QFile model(source);
        QString reason;
        int number = 0;
        if (!model.open(QIODevice::ReadOnly)) {
            number = int(model.error());
            reason = model.errorString();
        } else if (const QByteArray bytes = model.readAll(); model.error() != QFileDevice::NoError) {
            number = int(model.error());
            reason = model.errorString();
        } else if (CreaFile(destination, bytes, reason) == EsitoCreazione::Fallito) {
            number = int(QFileDevice::WriteError);
        }
        if (number != 0) {
            // A missing or unreadable template ends the start: say which file, where and why.
            MessaggioCritico(u"Impossibile copiare il database %1 in %2.\r\n\r\nErrore %3: %4"_s.arg(
                source, destination, QString::number(number), reason));
            return false;
        }
    }
    if (Rights::SistemaNT()) {
        QString path = destination;
        if (Rights::DirittiEffettivi(path, Rights::FileGenericWrite)
            != qint32(Rights::FileGenericWrite)) {
            Dialogs::message(nullptr, Dialogs::Icon::None, QString(),
                             destination + u": Permessi insufficienti"_s);
            return false;
        }
    }
    return true;
}

QString LeggiLogo()
{
    Database db(define().PathDB);
    const auto rows = db.select(u"SELECT LOGOTXT FROM Anagrafica ORDER BY ID LIMIT 1"_s);
    if (!rows || rows->isEmpty())
        return {};
    return rows->first().value(0).toString();
}

bool CaricaImpostazioni()
{
    Define &d = define();
    quint32 mask = Rights::FolderRights;

    d.CartellaDati = GetSpecialFolder(DocumentsFolderId) + u"Quorin2006/"_s;
    if (EsisteCartella(d.CartellaDati) ? !VerificaCartella(d.CartellaDati, mask)
                                     : !CreaCartella(d.CartellaDati, mask))
        return false;

    // A new settings file is written once, with the default folders that the reading below
    // would otherwise write back into it key by key: each write waits for the disk.
    const QString docDefault = d.CartellaDati + u"Doc/"_s;
    const QString backupDefault = d.CartellaDati + u"Backup/"_s;
    d.FileIni = d.CartellaDati + u"QuoSet.ini"_s;
    if (!QFileInfo(d.FileIni).isFile() && !CreaIni(docDefault, backupDefault))
        return false;

    d.CartellaDB = d.CartellaDati + u"DB/"_s;
    if (EsisteCartella(d.CartellaDB) ? !VerificaCartella(d.CartellaDB, mask)
                                   : !CreaCartella(d.CartellaDB, mask))
        return false;

    if (!CopiaDatabase(d.CartellaProgramma + u"/DB/QUORIN73.MDB"_s,
                       d.CartellaDB + u"QUORIN73.MDB"_s))
        return false;
    d.PathDB = d.CartellaDB + u"QUORIN73.MDB"_s;

    try {
        IniManager ini;
        ini.setFileName(d.FileIni);
        ini.setApplicationKey(u"Percorsi"_s);
        d.CartellaDoc = folderSetting(ini, u"OpenSave"_s, docDefault);
        d.CartellaBackup = folderSetting(ini, u"Backup"_s, backupDefault);
        ini.setApplicationKey(u"Parametri"_s);
        d.BkAutoSave = ini.GetValue(u"BkAutoSave"_s, u"0"_s);
    } catch (const IniError &e) {
        MessaggioCritico(u"Errore %1: %2"_s.arg(e.number).arg(e.description));
        return false;
    }

    // A folder that could not be created has been reported once: its rights are not checked.
    mask = Rights::FolderRights;
    if (CreaCartella(d.CartellaDoc, mask))
        VerificaCartella(d.CartellaDoc, mask);
    if (CreaCartella(d.CartellaBackup, mask))
        VerificaCartella(d.CartellaBackup, mask);

    d.PathLogo = LeggiLogo();
    return true;
}

void registerTestWindows()
{
    TestWindowRegistry::setPrintName(NomeStampa);
    TestWindowRegistry::setLeaveCheck([](QWidget *window) {
        auto *test = qobject_cast<FinestraTest *>(window);
        return !test || test->applicaInSospeso();
    });
    Limi::registra();
    Tara::registra();
    Spec::registra();
    Prec::registra();
    Prin::registra();
    Ripr::registra();
    Accu::registra();
}

bool CaricaTraduzioniQt()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
