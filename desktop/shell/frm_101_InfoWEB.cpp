/*
 * Builds and fills the program's information window: version lines over a full-window picture,
 * with a panel that a button lays over them. The constructor only creates and places the controls;
 * the database, the version data and the picture are read in Form_Load, when the window loads.
 * There the queries have their own try blocks, so one that fails costs its own line and the rest
 * still appear. Positions are in twips, worked out largely from the two size constants.
 */
#include "desktop/shell/frm_101_InfoWEB.h"

#include "core/common/Globali.h"
#include "core/common/commonNormalizzazione.h"
#include "desktop/framework/funzioniGUI.h"
#include "desktop/shell/Edizione.h"
#include "platform/dao/Dao.h"
#include "platform/vb/Funzioni.h"
#include "platform/win/File.h"
#include "platform/win/Percorsi.h"
#include "platform/win/Sistema.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr long kLarghezzaInfo = 6300;
constexpr long kAltezzaInfo = 4800;
constexpr long kTabellaInesistente = 3078;
const QString kImmaginePirelInfo = QStringLiteral("lib\\images\\PirelZodu.png");

// Two is the least width, not a limit: 3 gives "03", 12 stays "12" and 100 stays "100".
QString dueCifreInfo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The first row of a query on the main database, or nullptr when it has none.
dao::RecordsetPtr primaRigaInfo(const QString& sql) {
    // Thrown as vb::Errore, so the handlers in Form_Load treat a database that is not open like a
    // query that failed.
    if (!globali().dbZelvo) throw vb::Errore(vb::err::OggettoNonImpostato);
    auto rs = globali().dbZelvo->openRecordset(sql, dao::dbOpenSnapshot);
    return rs->eof() ? nullptr : rs;
}

}  // namespace

// Either branch fills dimensione exactly: the picture is stretched without keeping its
// proportions, and where the edition or the file does not match, a gradient from dark blue at the
// top to light blue is painted, which needs no file.
QPixmap ImmagineEdizione(const QSize& dimensione) {
    const QString pirel = win::resolvePath(kImmaginePirelInfo);
    if (globali().nomeApplicazione == Edizione::kPirel && win::fileExists(pirel))
        return ui::loadPicture(pirel).pixmap().scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pm(dimensione);
    QPainter p(&pm);
    QLinearGradient sfondo(0, 0, 0, pm.height());
    sfondo.setColorAt(0, QColor(16, 60, 120));
    sfondo.setColorAt(1, QColor(150, 190, 230));
    p.fillRect(pm.rect(), sfondo);
    return pm;
}

frm_101_InfoWEB::frm_101_InfoWEB() : ui::Form(QStringLiteral("frm_101_InfoWEB")) {
    setCaption(QStringLiteral("(101) Informazioni..."));
    setFont(ui::font(QStringLiteral("Tahoma"), 8.25));
    Image1 = new ui::Image(body());
    Image1->setName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    auto etichetta = [this](const char* nome, long top, double punti, bool grassetto) {
        auto* l = new ui::Label(body());
        l->setName(QString::fromLatin1(nome));
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        l->setFontSize(punti);
        l->setFontBold(grassetto);
        // A margin of 360 on both sides leaves 6300 - 720 = 5580 of width; only text above 10
        // points gets the taller line.
        l->moveTwips(360, top, kLarghezzaInfo - 720, punti > 10 ? 480 : 285);
        return l;
    };
    lblVersione = etichetta("lblVersione", 300, 16, true);
    lInfoVersioneSW = etichetta("lInfoVersioneSW", 1000, 9, false);
    lInfoVersioneDB = etichetta("lInfoVersioneDB", 1320, 9, false);
    lblSpecZelvo = etichetta("lblSpecZelvo", 1640, 9, false);
    lblVerDBAnagrafiche = etichetta("lblVerDBAnagrafiche", 1960, 9, false);
    lblVerDBLKP = etichetta("lblVerDBLKP", 2280, 9, false);
    lblPluginNormVer = etichetta("lblPluginNormVer", 2600, 9, false);
    LblPathDatabase = etichetta("LblPathDatabase", 2920, 8, false);
    LblPathDatabase->setWordWrap(true);
    LblPathDatabase->moveTwips(360, 2920, kLarghezzaInfo - 720, 600);
    cmdNovita = new ui::CommandButton(body(), QStringLiteral("&Novità"));
    cmdNovita->setName(QStringLiteral("cmdNovita"));
    cmdNovita->moveTwips((kLarghezzaInfo - 1400) / 2, kAltezzaInfo - 900, 1400, 375);
    cmdChiudi = new ui::CommandButton(body(), QStringLiteral("x"));
    cmdChiudi->setName(QStringLiteral("cmdChiudi"));
    cmdChiudi->moveTwips(kLarghezzaInfo - 420, 60, 330, 330);
    LNovita = new ui::WebBrowser(body());
    LNovita->setName(QStringLiteral("LNovita"));
    // The panel runs from 900 to 900 + 2900 = 3800. It covers the version lines, which start at
    // 1000, but not the program's name above, nor cmdNovita at 3900, which must stay within reach
    // to hide the panel again.
    LNovita->moveTwips(240, 900, kLarghezzaInfo - 480, kAltezzaInfo - 1900);
    cmdNovita->onClick = [this] { cmdNovita_Click(); };
    cmdChiudi->onClick = [this] { unload(); };
    moveTwips(0, 0, kLarghezzaInfo, kAltezzaInfo);
    onLoad = [this] { Form_Load(); };
}

void frm_101_InfoWEB::Form_Load() {
    Globali& g = globali();
    funzioniGUI::CentraForm(*this);
    LNovita->setVisible(false);
    lblVersione->setCaption(g.nomeApplicazione);
    const win::ProgramVersion v = win::programVersion();
    lInfoVersioneSW->setCaption(QStringLiteral("versione software: ") + dueCifreInfo(v.major) + QLatin1Char('.') + dueCifreInfo(v.minor) +
                                QLatin1Char('.') + dueCifreInfo(v.revision));
    // A version query that fails hides its line, as an empty table does.
    try {
        if (auto rs = primaRigaInfo(QStringLiteral("select * from versione order by ID DESC")))
            lInfoVersioneDB->setCaption(QStringLiteral("versione base dati: ") + rs->value(QStringLiteral("versione")).toText());
        else
            lInfoVersioneDB->setVisible(false);
    } catch (const vb::Errore&) {
        lInfoVersioneDB->setVisible(false);
    }
    // Three outcomes: a row gives its version, a missing table gives the fixed text, and an empty
    // table or another error leaves the caption alone.
    try {
        if (auto rs = primaRigaInfo(QStringLiteral("SELECT * FROM versioneSPECIFICHE ORDER BY ID DESC")))
            lblSpecZelvo->setCaption(QStringLiteral("specifiche Zelvo ") + vb::trim(rs->value(QStringLiteral("Versione")).toText()));
    } catch (const vb::Errore& e) {
        if (e.number() == kTabellaInesistente) lblSpecZelvo->setCaption(QStringLiteral("specifiche Zelvo 5.8"));
    }
    const std::pair<ui::Label*, const char*> archivi[] = {{lblVerDBAnagrafiche, "versioneAnagrafiche"}, {lblVerDBLKP, "versioneLKP"}};
    const char* const titoli[] = {"archivio anagrafiche ver. ", "archivio tabelle ver. "};
    for (int i = 0; i < 2; ++i) {
        ui::Label* l = archivi[i].first;
        // Cleared first, so an empty table or an error other than the missing table leaves a blank
        // line; "--" stands for a missing table only.
        l->setCaption(QString());
        try {
            if (auto rs = primaRigaInfo(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(archivi[i].second) +
                                    QStringLiteral(" ORDER BY ID DESC")))
                l->setCaption(QString::fromLatin1(titoli[i]) + vb::trim(rs->value(QStringLiteral("ID")).toText()));
        } catch (const vb::Errore& e) {
            if (e.number() == kTabellaInesistente) l->setCaption(QStringLiteral("--"));
        }
    }
    try {
        // Set before the plugin is asked for its version, so the path is shown even if that call
        // throws.
        LblPathDatabase->setCaption(QStringLiteral("Path zelvo.mdb: ") + win::resolvePath(g.percorsoDBAperto));
        lblPluginNormVer->setCaption(g.normalizzatorePresente
                                         ? QStringLiteral("Plugin Vavavuzidadevev ver. ") + commonNormalizzazione::VersioneNormalizzatore()
                                         : QStringLiteral("--"));
    } catch (const vb::Errore&) {
    }
    Image1->moveTwips(0, 0, kLarghezzaInfo, kAltezzaInfo);
    Image1->setPicture(ui::Picture(ImmagineEdizione(QSize(ui::pixels(kLarghezzaInfo), ui::pixels(kAltezzaInfo)))));
    // The labels have transparent backgrounds and lie on the picture, so it has to go to the
    // bottom of the stack or it would cover them.
    Image1->lower();
}

void frm_101_InfoWEB::cmdNovita_Click() {
    const bool mostra = !LNovita->visible();
    LNovita->setVisible(mostra);
    if (mostra) LNovita->raise();
    // The caption names what the next click brings: "Versione" while the panel is up, "&Novità"
    // while the version lines show.
    cmdNovita->setCaption(mostra ? QStringLiteral("Versione") : QStringLiteral("&Novità"));
}
