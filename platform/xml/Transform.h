#pragma once
// XSLT 1.0 over libxslt: a style sheet file applied to a document, the result
// serialised as its xsl:output says (HTML for the report and guide sheets).
//
// The processor may read local files (xsl:import, xsl:include, document()) but
// never writes files, creates folders or touches the network; style sheets
// are parsed as documents are (no DTD loading, no entity substitution).
// Failures raise vb::Errore: a missing style sheet or document
// err::OggettoNonTrovato, a style sheet that does not compile or a transform
// that fails (also a refused access) err::OperazioneNonValida, a document that
// does not load its parse error's code; each with a clear description.
// The document is left as it was, also when the style sheet strips blank
// text (xsl:strip-space): its nodes held elsewhere stay valid.

#include "platform/xml/Document.h"

#include <QString>

namespace xml {

QString transformToHtml(const Document& doc, const QString& styleSheetPath);
QString transformToHtml(const QString& xmlPath, const QString& styleSheetPath);

}  // namespace xml
