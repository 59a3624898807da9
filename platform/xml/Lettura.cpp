// Reading documents within bounds: the guard on the bytes of a document on
// their way to the parser, the errors of a reading refused for its size, and
// the first pass that reads a file without its tree (Document::scan).

#include "platform/xml/Internal.h"

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlschemas.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

namespace xml {

using detail::ErrorCapture;
using detail::qs;

namespace detail {

// ---- The guard on attributes -------------------------------------------------

bool AttributeGuard::unit(unsigned c) {
    // A unit is one byte or one UTF-16 code unit. The switch follows the markup as a state
    // machine, so that an equals sign counts as an attribute just where a start tag is open and no
    // quote is. For <a b="1=2" c="3"> the count ends at 2: the sign inside the quotes is met in
    // tagValue. Line feeds are counted before the switch, whatever the state.
    if (c == '\n') ++line_;
    switch (state_) {
    case text:
        if (c == '<') state_ = open;
        break;
    case open:
        if (c == '!') {
            state_ = bang;
        } else if (c == '?') {
            // Instructions and comments can stand in the content or in the internal subset, so
            // back_ holds the state to return to when they close. It must be set on entering, or
            // the end of one would lead to the state left by an earlier one.
            back_ = text;
            state_ = instruction;
            run_ = 0;
        } else if (c == '/') {
            state_ = endTag;
        } else {
            state_ = startTag;
            // The count is per element and starts again at each start tag.
            attributes_ = 0;
        }
        break;
    case bang:
        // One character after "<!" decides: a dash may open a comment, a bracket opens a CDATA
        // section, and the rest is a declaration such as DOCTYPE. The letters of "CDATA[" need no
        // state of their own, since they pass through cdata without effect.
        state_ = c == '-' ? bangDash : c == '[' ? cdata : c == '>' ? text : declaration;
        run_ = 0;
        break;
    case bangDash:
        back_ = text;
        state_ = c == '-' ? comment : declaration;
        run_ = 0;
        break;
    case comment:
        if (c == '-') {
            ++run_;
        } else {
            // run_ is the number of dashes just before this unit. "-->" closes with 2 and "--->"
            // with 3, while "->" leaves 1 and the comment goes on. Any other unit sets it back to
            // 0, so dashes that are apart don't add up.
            if (c == '>' && run_ >= 2) state_ = back_;
            run_ = 0;
        }
        break;
    case cdata:
        if (c == ']') {
            ++run_;
        } else {
            // As for comments, with brackets: "]]>" closes the section, and "]]]>" does too
            // because the run may be longer than 2. Tags written inside CDATA are text and their
            // equals signs are not counted.
            if (c == '>' && run_ >= 2) state_ = text;
            run_ = 0;
        }
        break;
    case instruction:
        if (c == '>' && run_) state_ = back_;
        // Here run_ is a flag, 1 when the unit just seen was a question mark. The test above reads
        // it before it is updated, so "?>" closes the instruction and a lone ">" does not.
        run_ = c == '?';
        break;
    case startTag:
        if (c == '"' || c == '\'') {
            quote_ = static_cast<unsigned char>(c);
            state_ = tagValue;
        } else if (c == '=') {
            // The increment comes before the test: an element with exactly kMaxAttributes
            // attributes passes and the next equals sign refuses the document. refused_ is not
            // reset here, and watch() turns down later blocks because of it.
            if (++attributes_ > kMaxAttributes) {
                refused_ = true;
                return false;
            }
        } else if (c == '>') {
            state_ = text;
        }
        break;
    case tagValue:
        // Only the same kind of quote closes the value, so an apostrophe, a ">" or a "<" within
        // double quotes changes nothing.
        if (c == quote_) state_ = startTag;
        break;
    case endTag:
        if (c == '>') state_ = text;
        break;
    case declaration:
        if (c == '"' || c == '\'') {
            quote_ = static_cast<unsigned char>(c);
            state_ = declarationValue;
        } else if (c == '[') {
            // The internal subset lies inside the declaration: its "]" leads back to declaration,
            // and the ">" after that ends the DOCTYPE.
            state_ = subset;
        } else if (c == '>') {
            state_ = text;
        }
        break;
    case declarationValue:
        if (c == quote_) state_ = declaration;
        break;
    case subset:
        if (c == '<') state_ = subsetOpen;
        else if (c == ']') state_ = declaration;
        break;
    case subsetOpen:
        // The subset has states of its own, so that what stands in it is never taken for a start
        // tag. An entity declared as "<a b='1'>" is passed over in subsetValue, and its ">"
        // doesn't end the declaration.
        if (c == '!') {
            state_ = subsetBang;
        } else if (c == '?') {
            back_ = subset;
            state_ = instruction;
            run_ = 0;
        } else {
            state_ = subsetDeclaration;
        }
        break;
    case subsetBang:
        state_ = c == '-' ? subsetBangDash : c == '>' ? subset : subsetDeclaration;
        break;
    case subsetBangDash:
        back_ = subset;
        state_ = c == '-' ? comment : subsetDeclaration;
        run_ = 0;
        break;
    case subsetDeclaration:
        if (c == '"' || c == '\'') {
            quote_ = static_cast<unsigned char>(c);
            state_ = subsetValue;
        } else if (c == '>') {
            state_ = subset;
        }
        break;
    case subsetValue:
        if (c == quote_) state_ = subsetDeclaration;
        break;
    }
    return true;
}

// Blocks must come in file order and without gaps, since the state, the open quote, the line and a
// half-read UTF-16 unit carry over from one call to the next. False means the document is refused,
// and stays so for later calls.
bool AttributeGuard::watch(const char* data, qint64 length) {
    if (refused_) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* end = p + length;
    // The encoding is settled once, on the first block that isn't empty. A pattern longer than
    // that block can't match, so the first block should hold at least four bytes when the file has
    // them; Document::scan reads exactly that many first.
    if (units_ == unknown && length > 0) {
        // The encoding, from the first bytes (the order the parser looks at).
        auto starts = [&](std::initializer_list<unsigned char> b) {
            return length >= static_cast<qint64>(b.size()) && std::equal(b.begin(), b.end(), p);
        };
        // The four-byte patterns must be tried before the two-byte ones: FF FE 00 00 also begins
        // with FF FE, and would otherwise be read as UTF-16.
        if (starts({0, 0, 0, '<'}) || starts({'<', 0, 0, 0}) || starts({0, 0, 0xFE, 0xFF}) || starts({0xFF, 0xFE, 0, 0}) ||
            starts({0x4C, 0x6F, 0xA7, 0x94}))
            units_ = none;
        else if (starts({0xFF, 0xFE}) || starts({'<', 0}))
            units_ = utf16le;
        else if (starts({0xFE, 0xFF}) || starts({0, '<'}))
            units_ = utf16be;
        else
            units_ = bytes;
    }
    switch (units_) {
    case unknown:
    case none:
        return true;
    case bytes: {
        // The states a document spends its length in are followed here, the
        // state held in a register, each run of bytes that leaves the state
        // as it is skipped in a tight loop over a table of the bytes that
        // matter to it (a line's end counts in each); the other states go to
        // unit().
        static constexpr auto tabella = [](std::initializer_list<unsigned char> fermi) {
            // The table is built at compile time. A marked byte stops the skipping loop. The line
            // feed is marked in each table, because a skipped one would be missing from the line
            // reported in an error.
            std::array<bool, 256> t{};
            t['\n'] = true;
            for (unsigned char c : fermi) t[c] = true;
            return t;
        };
        static constexpr std::array<bool, 256> fermiTesto = tabella({'<'});
        static constexpr std::array<bool, 256> fermiTag = tabella({'"', '\'', '>', '='});
        static constexpr std::array<bool, 256> fermiChiusura = tabella({'>'});
        static constexpr std::array<bool, 256> fermiVirgolette = tabella({'"'});
        static constexpr std::array<bool, 256> fermiApice = tabella({'\''});
        // Moves p to the next marked byte and returns false when the block ends first. The callers
        // then continue, which ends the outer loop because p equals end.
        auto salta = [&p, end](const std::array<bool, 256>& fermi) {
            while (p < end && !fermi[*p]) ++p;
            return p < end;
        };
        // The local copy must be written back to state_ before unit() runs and before each return,
        // and read again after unit(), which changes the member. quote_, attributes_ and line_ are
        // used as members throughout.
        State state = state_;
        while (p < end) {
            switch (state) {
            case text:
                if (!salta(fermiTesto)) continue;
                // The table stops at two bytes here, so whatever isn't "<" is a line feed. The
                // cases for a quoted value and an end tag rely on the same thing.
                if (*p++ == '<') state = open;
                else ++line_;
                continue;
            case tagValue:
                if (!salta(quote_ == '"' ? fermiVirgolette : fermiApice)) continue;
                if (*p++ == quote_) state = startTag;
                else ++line_;
                continue;
            case endTag:
                if (!salta(fermiChiusura)) continue;
                if (*p++ == '>') state = text;
                else ++line_;
                continue;
            case startTag: {
                if (!salta(fermiTag)) continue;
                const unsigned char c = *p;
                if (c == '"' || c == '\'') {
                    ++p;
                    quote_ = c;
                    state = tagValue;
                    continue;
                }
                if (c == '>') {
                    ++p;
                    state = text;
                    continue;
                }
                if (c == '\n') {
                    ++p;
                    ++line_;
                    continue;
                }
                // Quotes, ">" and line feeds have been dealt with, so the byte is an equals sign,
                // the last one marked in fermiTag.
                ++p;
                if (++attributes_ > kMaxAttributes) {
                    state_ = state;
                    refused_ = true;
                    return false;
                }
                continue;
            }
            case open: {
                const unsigned char c = *p;
                // This break leaves the inner switch with p not yet moved, so that unit() below
                // receives the same byte and chooses between comment, CDATA, declaration and
                // instruction.
                if (c == '!' || c == '?') break;
                ++p;
                if (c == '/') {
                    state = endTag;
                    continue;
                }
                // This byte doesn't go through unit(), so its line feed has to be counted here.
                if (c == '\n') ++line_;
                state = startTag;
                attributes_ = 0;
                continue;
            }
            default:
                break;
            }
            state_ = state;
            if (!unit(*p++)) return false;
            state = state_;
        }
        state_ = state;
        return true;
    }
    case utf16le:
    case utf16be:
        for (; p < end; ++p) {
            // odd_ holds the first byte of a unit, or a negative value when none is waiting. As a
            // member, it joins a unit whose two bytes fall in different blocks. For "<" in little
            // endian, 3C is kept, then 00 arrives and gives 00 << 8 | 3C, which is 3C; in big
            // endian the bytes come as 00 and 3C and the shift is on the first.
            if (odd_ < 0) {
                odd_ = *p;
                continue;
            }
            const unsigned c = units_ == utf16le ? (static_cast<unsigned>(*p) << 8 | static_cast<unsigned>(odd_))
                                                 : (static_cast<unsigned>(odd_) << 8 | *p);
            odd_ = -1;
            if (!unit(c)) return false;
        }
        return true;
    }
    return true;
}

ParseError AttributeGuard::error() const {
    return {err::DocumentoMalformato,
            QStringLiteral("Un elemento del file ha troppi attributi: più di %1 (riga %2).").arg(kMaxAttributes).arg(line_), line_};
}

// ---- Reading a file ------------------------------------------------------------

int FileReader::read(void* context, char* buffer, int len) {
    // The return values are those of a libxml2 read callback: the bytes read, 0 at the end of the
    // file, -1 to give up. Since -1 also stands for a failed read, the reason for a refusal is
    // left in tooLarge or in the guard, for refusal() to find.
    auto* r = static_cast<FileReader*>(context);
    const qint64 n = r->file->read(buffer, len);
    if (n < 0) return -1;
    r->total += n;
    // The sum is checked at each read although openForReading() looks at the file's size, because
    // the file can grow after that. Exactly kMaxDocumentBytes is still accepted.
    if (r->total > kMaxDocumentBytes) {
        r->tooLarge = true;
        return -1;
    }
    // The guard sees the block before it is returned, so the block with one attribute too many
    // doesn't reach the parser.
    if (!r->guard.watch(buffer, n)) return -1;
    return static_cast<int>(n);
}

std::optional<ParseError> FileReader::refusal() const {
    // Empty when nothing was refused, which includes a read that failed at the device: callers
    // can't take an empty result as proof that the reading succeeded.
    if (tooLarge) return tooLargeError();
    if (guard.refused()) return guard.error();
    return std::nullopt;
}

ParseError tooLargeError() {
    return {err::DocumentoMalformato,
            QStringLiteral("Il documento è troppo grande: più di %1 MB.").arg(kMaxDocumentBytes / (1024 * 1024)), 0};
}

ParseError emptyFileError() { return {err::NessunElementoRadice, QStringLiteral("Il file è vuoto."), 0}; }

ParseError expansionError(long line) {
    QString reason = QStringLiteral("Il file usa troppe espansioni di entità: il testo che ne risulta supera il limite di %1 MB")
                         .arg(kMaxEntityExpansionBytes / (1024 * 1024));
    // The line is added only when it is known; 0 stands for unknown in these errors.
    if (line > 0) reason += QStringLiteral(" (riga %1)").arg(line);
    return {err::DocumentoMalformato, reason + QLatin1Char('.'), line};
}

ParseError textTooLongError(const QString& element, long line) {
    // This limit is stated in millions of bytes, while those on the document and on entity
    // expansion are divided by 1024 * 1024. The divisor has to match the way each constant is
    // defined, or the figure shown would be off.
    QString reason = QStringLiteral("Il file contiene un valore troppo lungo: più di %1 MB di testo")
                         .arg(kMaxTextBytes / 1000000);
    if (!element.isEmpty()) reason += QStringLiteral(" nell'elemento «%1»").arg(element);
    if (line > 0) reason += QStringLiteral(" (riga %1)").arg(line);
    return {err::DocumentoMalformato, reason + QLatin1Char('.'), line};
}

ParseError tooDeepError(long line) {
    return {err::DocumentoMalformato,
            QStringLiteral("Gli elementi del file sono annidati troppo in profondità: più di %1 livelli (riga %2).")
                .arg(xmlParserMaxDepth)
                .arg(line),
            line};
}

// On success the file is left open at its start, with at least one byte and within the limit. A
// missing file, a directory and one that can't be opened give the same error.
std::optional<ParseError> openForReading(const QString& path, QFile& file) {
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return ParseError{err::OggettoNonTrovato, QStringLiteral("Impossibile trovare o leggere il file \"%1\".").arg(path), 0};
    if (file.size() > kMaxDocumentBytes) return tooLargeError();
    if (file.size() == 0) return emptyFileError();
    return std::nullopt;
}

}  // namespace detail

// ---- The first pass ---------------------------------------------------------------

namespace {

// A reading of a file by SAX, without a tree: the schema's validation gets
// each element's text in one piece (libxml2's validation joins the pieces it
// gets one by one, at a cost that grows with the square of their number), the
// text one element holds is bounded, and so is the text that entity
// references stand for, counted as the parser expands them.
class Scansione {
public:
    // elemento is kept by reference, so the callback must outlive this object.
    Scansione(int profondita, const Document::ScanElement& elemento) : profondita_(profondita), elemento_(elemento) {}

    // To be called once the parser context exists and before the first chunk is parsed. Without a
    // schema the last three arguments are null, and the handlers then skip the validation.
    void collega(xmlParserCtxtPtr principale, xmlSAXHandlerPtr validazione, void* datiValidazione,
                 xmlSchemaValidCtxtPtr contesto) {
        principale_ = principale;
        validazione_ = validazione;
        datiValidazione_ = datiValidazione;
        contestoValidazione_ = contesto;
    }

    static void handlers(xmlSAXHandler& sax) {
        std::memset(&sax, 0, sizeof sax);
        // This value makes libxml2 use the namespace-aware element handlers; without it inizio and
        // fine would not be called. Handlers left at zero by the memset are skipped by the parser.
        sax.initialized = XML_SAX2_MAGIC;
        // The document type and its entities, as the tree's reading keeps them.
        sax.internalSubset = xmlSAX2InternalSubset;
        sax.externalSubset = xmlSAX2ExternalSubset;
        sax.isStandalone = xmlSAX2IsStandalone;
        sax.hasInternalSubset = xmlSAX2HasInternalSubset;
        sax.hasExternalSubset = xmlSAX2HasExternalSubset;
        sax.resolveEntity = xmlSAX2ResolveEntity;
        sax.getEntity = xmlSAX2GetEntity;
        sax.getParameterEntity = xmlSAX2GetParameterEntity;
        sax.entityDecl = xmlSAX2EntityDecl;
        sax.notationDecl = xmlSAX2NotationDecl;
        sax.attributeDecl = xmlSAX2AttributeDecl;
        sax.elementDecl = xmlSAX2ElementDecl;
        sax.unparsedEntityDecl = xmlSAX2UnparsedEntityDecl;
        sax.setDocumentLocator = xmlSAX2SetDocumentLocator;
        sax.startDocument = xmlSAX2StartDocument;
        sax.endDocument = xmlSAX2EndDocument;
        // The content: ours.
        sax.startElementNs = &Scansione::inizio;
        sax.endElementNs = &Scansione::fine;
        sax.characters = &Scansione::testo;
        sax.ignorableWhitespace = &Scansione::testo;
        sax.cdataBlock = &Scansione::testo;
    }

    // Why the reading was refused by this pass, when it was.
    const std::optional<ParseError>& rifiuto() const { return rifiuto_; }
    bool elementi() const { return elementi_; }
    // An exception must not cross libxml2's C frames, so fine() stores it and this throws it again
    // once the parser and the validation have been freed.
    void rilancia() const {
        if (eccezione_) std::rethrow_exception(eccezione_);
    }
    // xmlSchemaIsValid gives 1 for valid, 0 for invalid and -1 for an internal error. Comparing
    // with 1 treats the last as not valid.
    bool valido() const { return !contestoValidazione_ || xmlSchemaIsValid(contestoValidazione_) == 1; }
    // The handlers test this first, so that once the reading is refused, has thrown or has failed
    // the validation, a late call changes nothing and the first reason stands.
    bool fermato() const { return rifiuto_ || eccezione_ || !valido(); }
    long riga() const { return principale_ && principale_->input ? principale_->input->line : 0; }

    // The validation gets events and no tree nodes to take a position from, so it asks here for
    // the file and line of its errors.
    static int locatore(void* ctx, const char** file, unsigned long* riga) {
        auto* s = static_cast<Scansione*>(ctx);
        if (file) *file = s->principale_ && s->principale_->input ? s->principale_->input->filename : nullptr;
        if (riga) *riga = static_cast<unsigned long>(s->riga());
        return 0;
    }

private:
    // The context may be the document's or one made for an entity's content; libxml2 copies
    // _private to the latter, so both lead to the same object.
    static Scansione& di(void* ctx) { return *static_cast<Scansione*>(static_cast<xmlParserCtxtPtr>(ctx)->_private); }

    // Stops the reading (the parser of an entity's content, and the document's).
    void ferma(void* ctx) {
        xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
        if (principale_ && principale_ != ctx) xmlStopParser(principale_);
    }
    void rifiuta(void* ctx, ParseError e) {
        // The first reason is kept, since later ones may just follow from it.
        if (!rifiuto_) rifiuto_ = std::move(e);
        ferma(ctx);
    }
    // The text gathered since the last element's start or end, to the validation.
    void consegna() {
        if (sospeso_.isEmpty()) return;
        // The validation receives what stands between two tags as one piece. In <a>x<b/>y</a>, "x"
        // is delivered when b starts and "y" when a ends, even if "y" was made of several parser
        // calls.
        if (validazione_ && validazione_->characters)
            validazione_->characters(datiValidazione_, reinterpret_cast<const xmlChar*>(sospeso_.constData()),
                                     static_cast<int>(sospeso_.size()));
        sospeso_.clear();
    }
    void dopoValidazione(void* ctx) {
        if (!valido()) ferma(ctx);
    }

    static void inizio(void* ctx, const xmlChar* nome, const xmlChar* prefisso, const xmlChar* uri, int nNs,
                       const xmlChar** ns, int nAttributi, int nPredefiniti, const xmlChar** attributi) {
        Scansione& s = di(ctx);
        if (s.fermato()) return;
        // The waiting text belongs to the element that was open until now. Delivered after the
        // start below, it would be validated as the new element's content.
        s.consegna();
        s.elementi_ = true;
        // The tree's reading stops at the same depth.
        if (s.livello_ >= static_cast<int>(xmlParserMaxDepth)) return s.rifiuta(ctx, detail::tooDeepError(s.riga()));
        ++s.livello_;
        s.aperti_.push_back({nome, prefisso, 0});
        // nomi_, testi_ and attributi_ grow together here and shrink together in fine(), so their
        // last entries describe the same element. With a depth of 2, in <a><b><c/></b></a> a and b
        // are recorded and c is not, though c is still validated and counted.
        if (s.livello_ <= s.profondita_) {
            s.nomi_ << (prefisso ? qs(prefisso) + QLatin1Char(':') + qs(nome) : qs(nome));
            s.testi_.emplace_back();
            Document::ScanAttributes a;
            // localname, prefix, URI, value's start and end, for each.
            for (int i = 0; i < nAttributi; ++i) {
                const xmlChar** v = attributi + 5 * i;
                const QString n = v[1] ? qs(v[1]) + QLatin1Char(':') + qs(v[0]) : qs(v[0]);
                // The value isn't null-terminated: its length is the distance between the two
                // pointers, in bytes of UTF-8.
                QString valore = QString::fromUtf8(reinterpret_cast<const char*>(v[3]), static_cast<qsizetype>(v[4] - v[3]));
                // Not replacing entities, the parser hands an ampersand on as
                // "&#38;" (the tree's reading turns it back).
                if (valore.contains(QLatin1Char('&'))) valore.replace(QLatin1String("&#38;"), QLatin1String("&"));
                a.append({n, valore});
            }
            s.attributi_.push_back(std::move(a));
        }
        if (s.validazione_ && s.validazione_->startElementNs) {
            s.validazione_->startElementNs(s.datiValidazione_, nome, prefisso, uri, nNs, ns, nAttributi, nPredefiniti, attributi);
            s.dopoValidazione(ctx);
        }
    }

    static void fine(void* ctx, const xmlChar* nome, const xmlChar* prefisso, const xmlChar* uri) {
        Scansione& s = di(ctx);
        if (s.fermato()) return;
        // The text must reach the validation before the element's end, because that is when its
        // content is judged.
        s.consegna();
        if (s.validazione_ && s.validazione_->endElementNs) {
            s.validazione_->endElementNs(s.datiValidazione_, nome, prefisso, uri);
            s.dopoValidazione(ctx);
            if (s.fermato()) return;
        }
        if (s.livello_ <= s.profondita_ && !s.nomi_.isEmpty()) {
            try {
                // An element is reported at its end, so children come before their parent, and
                // with its direct text alone. With a depth of 2, <a>1<b>2</b>3</a> gives "a/b"
                // with "2" and then "a" with "13". An error further on doesn't take back what was
                // already reported.
                s.elemento_(s.nomi_.join(QLatin1Char('/')), QString::fromUtf8(s.testi_.back()), s.attributi_.back());
            } catch (...) {
                s.eccezione_ = std::current_exception();
                s.ferma(ctx);
            }
            s.nomi_.removeLast();
            s.testi_.pop_back();
            s.attributi_.pop_back();
        }
        --s.livello_;
        if (!s.aperti_.empty()) s.aperti_.pop_back();
    }

    static void testo(void* ctx, const xmlChar* dati, int n) {
        Scansione& s = di(ctx);
        if (s.fermato() || n <= 0) return;
        // Inside an entity's content: what its references stand for.
        if (static_cast<xmlParserCtxtPtr>(ctx)->depth > 0) {
            // The sum covers the whole document and is not reset between elements or references:
            // an entity whose text is handed over ten times counts ten times.
            s.espanso_ += n;
            if (s.espanso_ > detail::kMaxEntityExpansionBytes) return s.rifiuta(ctx, detail::expansionError(s.riga()));
        }
        if (s.aperti_.empty()) return;  // blanks around the root
        Aperto& a = s.aperti_.back();
        // The limit is tested before the text is appended below, so the buffers don't grow past
        // it. Text, blanks and CDATA of the same element add up here, and its children's text is
        // counted in their own entries.
        a.testo += n;
        if (a.testo > detail::kMaxTextBytes)
            return s.rifiuta(ctx, detail::textTooLongError(a.prefisso ? qs(a.prefisso) + QLatin1Char(':') + qs(a.nome) : qs(a.nome), s.riga()));
        if (s.validazione_) s.sospeso_.append(reinterpret_cast<const char*>(dati), n);
        // The sizes are equal only when the innermost open element is itself recorded. With a
        // depth of 2 and text inside a/b/c, nomi_ holds 2 names and livello_ is 3, so the text
        // isn't added to b's.
        if (!s.testi_.empty() && s.nomi_.size() == s.livello_) s.testi_.back().append(reinterpret_cast<const char*>(dati), n);
    }

    int profondita_;
    const Document::ScanElement& elemento_;
    xmlParserCtxtPtr principale_ = nullptr;
    xmlSAXHandlerPtr validazione_ = nullptr;
    void* datiValidazione_ = nullptr;
    xmlSchemaValidCtxtPtr contestoValidazione_ = nullptr;
    int livello_ = 0;
    QStringList nomi_;                // the open elements down to the depth asked
    std::vector<QByteArray> testi_;   // and the text each holds directly
    std::vector<Document::ScanAttributes> attributi_;  // and its attributes
    // Every open element (its names are the parser's) and the text it holds directly, in bytes.
    struct Aperto {
        const xmlChar* nome;
        const xmlChar* prefisso;
        qint64 testo;
    };
    std::vector<Aperto> aperti_;
    QByteArray sospeso_;
    qint64 espanso_ = 0;
    bool elementi_ = false;
    std::optional<ParseError> rifiuto_;
    std::exception_ptr eccezione_;
};

}  // namespace

bool Document::scan(const QString& path, int depth,
                    const std::function<void(const QString& path, const QString& text)>& element) {
    // The wrapper drops the attributes. It captures element by reference, which holds because it
    // is used only during this call.
    return scan(path, depth, ScanElement([&element](const QString& p, const QString& t, const ScanAttributes&) { element(p, t); }));
}

bool Document::scan(const QString& path, int depth, const ScanElement& element) {
    auto& d = *d_;
    QFile file(path);
    if (auto e = detail::openForReading(path, file)) {
        d.parseError = *e;
        return false;
    }
    const detail::SchemaEntry* schema = nullptr;
    if (d.schemas)
        for (const auto& e : d.schemas->entries)
            if (!schema || e.namespaceUri.isEmpty()) schema = &e;

    ErrorCapture capture;
    Scansione scansione(depth, element);
    xmlSchemaValidCtxtPtr validazione = nullptr;
    xmlSchemaSAXPlugPtr innesto = nullptr;
    xmlSAXHandlerPtr saxValidazione = nullptr;
    void* datiValidazione = nullptr;
    if (schema) {
        validazione = xmlSchemaNewValidCtxt(schema->schema);
        xmlSchemaSetValidStructuredErrors(validazione, &ErrorCapture::structured, &capture);
        xmlSchemaValidateSetLocator(validazione, &Scansione::locatore, &scansione);
        // No handler of ours is plugged in: saxValidazione goes in null and comes back as the
        // validation's own handler, which Scansione calls itself. It belongs to innesto, so
        // innesto must stay until the parsing is over.
        innesto = xmlSchemaSAXPlug(validazione, &saxValidazione, &datiValidazione);
    }
    xmlSAXHandler sax;
    Scansione::handlers(sax);
    const QByteArray url = detail::fileUrl(path);
    detail::FileReader lettura{&file};
    // The first bytes tell the parser the encoding.
    char inizio[4];
    // These bytes go through FileReader too, so that they count towards the size and the guard
    // starts from the beginning of the file.
    const int primi = detail::FileReader::read(&lettura, inizio, sizeof inizio);
    xmlParserCtxtPtr ctxt =
        primi < 0 ? nullptr : xmlCreatePushParserCtxt(&sax, nullptr, inizio, primi, url.constData());
    bool ben = false;
    if (ctxt) {
        xmlCtxtUseOptions(ctxt, detail::kParseOptions);
        ctxt->_private = &scansione;
        scansione.collega(ctxt, saxValidazione, datiValidazione, validazione);
        static constexpr int kPezzo = 64 * 1024;
        auto pezzo = std::make_unique<char[]>(kPezzo);
        int letti = 0;
        while (ctxt->wellFormed && !scansione.fermato() &&
               (letti = detail::FileReader::read(&lettura, pezzo.get(), kPezzo)) > 0)
            xmlParseChunk(ctxt, pezzo.get(), letti, 0);
        // The closing call tells the parser that the input has ended, which is when elements left
        // open are found. It is skipped after a failed or refused read, where the text is cut
        // short for another reason.
        if (letti >= 0 && ctxt->wellFormed && !scansione.fermato()) xmlParseChunk(ctxt, nullptr, 0, 1);
        ben = letti >= 0 && ctxt->wellFormed;
        // The SAX2 handlers for the document type keep its entities in a document, and freeing the
        // parser context doesn't free that.
        if (ctxt->myDoc) xmlFreeDoc(ctxt->myDoc);
        ctxt->myDoc = nullptr;
        xmlFreeParserCtxt(ctxt);
    }
    // Read now because valido() asks the validation context, which is freed two steps below.
    const bool valido = scansione.valido();
    if (innesto) xmlSchemaSAXUnplug(innesto);
    if (validazione) xmlSchemaFreeValidCtxt(validazione);
    // This may throw, so it comes after everything from libxml2 has been released.
    scansione.rilancia();

    // The order of these tests matters. A refusal stops the reading midway, so the document would
    // also look incomplete or malformed; the tests go from the specific cause to the general one.
    if (const auto r = lettura.refusal()) {
        d.parseError = *r;
        return false;
    }
    if (scansione.rifiuto()) {
        d.parseError = *scansione.rifiuto();
        return false;
    }
    if (!valido) {
        d.parseError = {err::DocumentoNonValido,
                        capture.hasError() ? capture.italiano() : QStringLiteral("Il documento non è conforme allo schema."),
                        capture.line()};
        return false;
    }
    if (!ben || !scansione.elementi()) {
        // No element at all: a text that is no XML.
        const bool senzaRadice = !scansione.elementi() || capture.code() == XML_ERR_DOCUMENT_EMPTY;
        d.parseError = {senzaRadice ? err::NessunElementoRadice : err::DocumentoMalformato,
                        capture.hasError() ? capture.italiano() : QStringLiteral("Il documento non ha un elemento radice."),
                        capture.line()};
        return false;
    }
    // Clears the error that an earlier call may have left.
    d.parseError = {};
    return true;
}

}  // namespace xml
