/*
 * Starts workstation processes for the tests and collects what they report. A process gets its own
 * copy of the program folder and takes its orders from environment variables set before the start.
 * Its output is drained into a growing list of marked lines, which callers wait on or filter by
 * prefix. The returned object owns the process and its temporary folders, so it must outlive the
 * run.
 */
#include "components/rete/tests/Postazioni.h"

#include "platform/win/Profili.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>

#include <filesystem>

#include <gtest/gtest.h>

namespace postazioni {

QString partitaIva(int tag, int numero) {
    // The remainders fix the width at ten digits, so tags differing by 100, or numbers by 100000,
    // give the same result.
    const QString cifre = QStringLiteral("%1").arg(tag % 100, 2, 10, QLatin1Char('0')) +
                          QStringLiteral("%1").arg(numero % 100000, 5, 10, QLatin1Char('0')) + QStringLiteral("789");
    int somma = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = cifre.at(i).digitValue();
        if (i % 2 == 0) {
            somma += d;
        } else {
            // A doubled digit above 9 counts as the sum of its digits: 7 gives 14, then 5.
            const int doppio = 2 * d;
            somma += doppio > 9 ? doppio - 9 : doppio;
        }
    }
    // Tag 10 and number 1 give 1000001789, whose sum is 24, so the check digit is 6; the outer
    // remainder turns 10 into 0.
    return cifre + QString::number((10 - somma % 10) % 10);
}

void Postazione::leggi() {
    const QByteArray nuovo = processo.readAllStandardOutput();
    uscita += nuovo;
    for (const QByteArray& r : nuovo.split('\n'))
        if (r.startsWith("@@ ")) righe << QString::fromUtf8(r.mid(3));
}

QString Postazione::attendi(const QString& inizio, int ms) {
    QElapsedTimer t;
    t.start();
    while (true) {
        leggi();
        // Lines kept from earlier reads match too, so asking twice for one prefix returns the same
        // line.
        for (const QString& r : std::as_const(righe))
            if (r.startsWith(inizio)) return r;
        if (t.elapsed() > ms || processo.state() == QProcess::NotRunning) return QString();
        processo.waitForReadyRead(50);
        QCoreApplication::processEvents();
    }
}

// Looks only at lines already read; call leggi first for the latest output.
QStringList Postazione::conInizio(const QString& inizio) const {
    QStringList out;
    for (const QString& r : righe)
        if (r.startsWith(inizio)) out << r.mid(inizio.size());
    return out;
}

std::unique_ptr<Postazione> cartella(const QString& programma, const QString& sigla) {
    auto p = std::make_unique<Postazione>();
    p->sigla = sigla;
    std::error_code errore;
    std::filesystem::copy(QFile::encodeName(programma).toStdString(), QFile::encodeName(p->cartella.path()).toStdString(),
                          std::filesystem::copy_options::recursive, errore);
    if (errore) ADD_FAILURE() << "cannot copy the program folder: " << errore.message();
    // Written after the copy, which brings the source folder's own profile.
    win::writePrivateProfileString(QStringLiteral("Percorsi"), QStringLiteral("ID_POSTAZIONE"), QStringLiteral("POSTAZIONE-") + sigla,
                                   p->cartella.filePath(QStringLiteral("LIB/zelvonew.ini")));
    return p;
}

std::unique_ptr<Postazione> avvia(const QString& eseguibile, const QString& programma, const QString& sigla, const QString& comando,
                                  const QStringList& altro) {
    auto p = cartella(programma, sigla);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_POSTAZIONE_CARTELLA"), p->cartella.path());
    env.insert(QStringLiteral("ZELVO_POSTAZIONE_DISCO"), p->disco.path());
    env.insert(QStringLiteral("ZELVO_POSTAZIONE_SIGLA"), sigla);
    env.insert(QStringLiteral("ZELVO_POSTAZIONE_COMANDO"), comando);
    // Splits at the first equals sign only, so a value may contain others; an entry here replaces
    // a variable set above.
    for (const QString& a : altro) env.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    p->processo.setProcessEnvironment(env);
    p->processo.setProcessChannelMode(QProcess::MergedChannels);
    p->processo.setWorkingDirectory(p->cartella.path());
    p->processo.start(eseguibile, {QStringLiteral("--gtest_filter=Postazione.*")});
    return p;
}

}  // namespace postazioni
