#include "automation/services/clsFilesFunctions.h"

#include "core/common/commonFile.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Funzioni.h"

namespace newZelvoDll3 {

QString clsFilesFunctions::FileInfoName(const QString& fullPathFileName) {
    return commonFile::fileInfoName(fullPathFileName);
}

QString clsFilesFunctions::LeggiINI(QString& mySezione, QString& myCampo, QString& defaultVal, QString& myFileINI) {
    return commonFile::LeggiINI(mySezione, myCampo, defaultVal, myFileINI);
}

bool clsFilesFunctions::ControllaNome(const QString& nomeFile) {
    for (int i = 0; i < nomeFile.size(); ++i) {
        const QString carattere = nomeFile.mid(i, 1);
        const int codice = vb::asc(vb::uCase(carattere));
        if ((codice >= 32 && codice <= 95) || codice == 8) continue;
        ui::msgBox(QStringLiteral("ATTENZIONE! Il file non può essere allegato perchè il suo nome presenta dei "
                                  "caratteri non ammissibili:") +
                       carattere,
                   ui::vbOKOnly);
        return false;
    }
    return true;
}

void clsFilesFunctions::TogliU3TDaNomeFile(QString& nomeFile) {
    if (nomeFile.isEmpty()) return;
    const int p = vb::uCase(nomeFile).indexOf(QLatin1String(".U3T"));
    if (p >= 0) nomeFile = nomeFile.left(p);
}

}  // namespace newZelvoDll3
