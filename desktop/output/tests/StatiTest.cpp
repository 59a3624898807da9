// The states of produced filings refreshed from their output folders, and
// the legend window that explains them.

#include "desktop/output/Frm_56_Legenda.h"
#include "desktop/output/StatiPratica.h"
#include "desktop/output/tests/Prove.h"
#include "platform/ui/Look.h"

#include <QScreen>
#include <QDir>

namespace {

using provauscita::BaseUscita;

struct CasoStato {
    int stato;
    const char* cartella;                // the ending of the filing's output folder
    std::vector<const char*> contenuto;  // files in it ("*" stands for the filing's code)
    int atteso;
};

class Stati : public BaseUscita, public testing::WithParamInterface<CasoStato> {
protected:
    void pratica(long id, const QString& codice, int stato) {
        esegui(QStringLiteral("INSERT INTO PRATICHE (IDPratica, CodiceZelvo, Stato) VALUES (?, ?, ?)"),
               {vb::Variant(id), vb::Variant(codice), vb::Variant(stato)});
    }
    void cartella(const QString& codice, const QString& finale, const std::vector<const char*>& contenuto) {
        const QString c = QStringLiteral("C:\\SPEDIX\\DATI\\") + codice + QLatin1String(finale.toLatin1());
        QDir().mkpath(locale(c));
        for (const char* f : contenuto) scrivi(c + QLatin1Char('\\') + QString::fromLatin1(f).replace(QLatin1Char('*'), codice), "x");
    }
    int stato(long id) {
        return valore(QStringLiteral("SELECT Stato FROM PRATICHE WHERE IDPratica = ?"), {vb::Variant(id)}).toInteger();
    }
};

TEST_P(Stati, DallaCartellaDiScarico) {
    const CasoStato& c = GetParam();
    pratica(20, QStringLiteral("ABCD1234"), c.stato);
    cartella(QStringLiteral("ABCD1234"), QString::fromLatin1(c.cartella), c.contenuto);
    StatiPratica::AggiornaStatiPratiche(false, 20);
    EXPECT_EQ(stato(20), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Stati,
    testing::Values(CasoStato{100, ".BAK", {"*.sig", "*.U3T"}, 140}, CasoStato{100, ".BAK", {"*.U3T"}, 135},
                    CasoStato{110, ".bak", {"*.SIG"}, 140},
                    // Parked by the filing service: the data file taken away, the marker left.
                    CasoStato{110, ".U3A", {"*.PRK"}, 130}, CasoStato{70, ".U3A", {"*.prk"}, 130},
                    CasoStato{130, ".U3A", {"*.PRK"}, 130},
                    // Back from the parking: signed files with and without their markers.
                    CasoStato{130, ".U3A", {"*.U3T", "atto.pdf.P7M", "atto.pdf.SIG"}, 100},
                    CasoStato{130, ".U3A", {"*.U3T", "*.PDF.tsd"}, 70}, CasoStato{130, ".U3A", {"*.U3T", "atto.pdf"}, 130},
                    // Removable-media folders are left alone; so is a filing below 70.
                    CasoStato{120, ".U3AFLOPPY", {"*.PRK"}, 120}, CasoStato{60, ".BAK", {"*.sig"}, 60},
                    CasoStato{110, ".U3A", {"*.U3T"}, 110}));

TEST_F(Stati, TutteLePraticheOUnaSola) {
    pratica(20, QStringLiteral("ABCD1234"), 110);
    pratica(21, QStringLiteral("EFGH5678"), 110);
    pratica(22, QStringLiteral("SENZACAR"), 110);
    cartella(QStringLiteral("ABCD1234"), QStringLiteral(".BAK"), {"*.sig"});
    cartella(QStringLiteral("EFGH5678"), QStringLiteral(".BAK"), {});
    StatiPratica::AggiornaStatiPratiche(false, 21);
    EXPECT_EQ(stato(20), 110);
    EXPECT_EQ(stato(21), 135);
    StatiPratica::AggiornaStatiPratiche(true, 0);
    EXPECT_EQ(stato(20), 140);
    EXPECT_EQ(stato(22), 110);
}

TEST_F(Stati, FileDiInvio) {
    cartella(QStringLiteral("ABCD1234"), QStringLiteral(".BAK"), {"abcd1234.SIG"});
    EXPECT_EQ(StatiPratica::EsisteFileFirma(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.BAK"), QStringLiteral("ABCD1234")), 2);
    EXPECT_EQ(StatiPratica::EsisteFileFirma(QStringLiteral("C:\\SPEDIX\\DATI\\ABCD1234.BAK"), QStringLiteral("EFGH5678")), 1);
}

TEST_F(BaseUscita, LegendaDegliStati) {
    Frm_56_Legenda w;
    dialogs->driveModal(QStringLiteral("Frm_56_Legenda"), [this](ui::Form& f) {
        auto& l = dynamic_cast<Frm_56_Legenda&>(f);
        EXPECT_EQ(l.caption(), QStringLiteral("(56) Stati di una pratica"));
        // Where the code puts it, as far as its whole frame stays on the screen.
        const QRect libero = l.screen()->availableGeometry();
        const QRect cornice = l.frameGeometry();
        EXPECT_TRUE(libero.contains(cornice));
        // With room for the title bar and borders a window manager adds.
        constexpr int kBordi = 40;
        if (ui::pixels(700) + cornice.width() + kBordi <= libero.right()) EXPECT_NEAR(l.leftTwips(), 700, 15);
        if (ui::pixels(4000) + cornice.height() + kBordi <= libero.bottom()) EXPECT_NEAR(l.topTwips(), 4000, 15);
        EXPECT_EQ(l.lblStato.indices(), (QList<int>{10, 15, 20, 30, 40, 60, 70, 101, 102, 110, 120, 130, 140}));
        EXPECT_EQ(l.lblStato(120).toolTipText(), QStringLiteral("Click per info"));
        EXPECT_NEAR(l.lblStato(70).leftTwips(), 7155, 15);
        boxes->answer(ui::vbOK, QStringLiteral("Pratica scaricata: pronta per trasferita su floppy.\rNel caso in cui essa superi "
                                               "1,4 MB"));
        l.lblStato(102).onClick();
        EXPECT_EQ(boxes->shown().last().request.buttons, ui::vbInformation);
        l.cmdChiudi->setValue(true);
    });
    w.OpenForm();
    EXPECT_FALSE(w.loaded());
    EXPECT_TRUE(Frm_56_Legenda::testoStato(102).endsWith(QStringLiteral("\rTXT\rCED\rLOG\rXML")));
    EXPECT_TRUE(Frm_56_Legenda::testoStato(135).isEmpty());
}

}  // namespace
