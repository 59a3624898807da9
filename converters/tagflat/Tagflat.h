// tagflat: flattens a filing XML data file into the tagged text that recmaker
// turns into the U3T file.
//
// Tagged text, one line per innermost element of the XML, each ended by "\n":
//   "!PROV! " + province          text directly inside a child of the root
//   "f ppp zzzz text"             one per field element: form code, panel code
//                                 zero-padded to 3, field code zero-padded to 4,
//                                 the field's text (columns 0, 2-4, 6-9, 11-)
//   "<TAG > value"                one per tail element (CF_IMPRESA ... SEQUENZA_ENTI)
// An innermost element without text gives an empty line.
//
// The conversion is a set of expat handlers over one state; the program and the
// fuzz harness both drive it through converti().
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace tagflat {

// The input buffer: a file holding more than this is refused.
constexpr std::size_t dimensioneBuff = 10000000;

// Destination of the tagged text: bytes are collected in memory and written to
// the file (when there is one) in large blocks. Without a file the text stays in
// memory, for tests and the fuzz harness.
class Uscita {
public:
    explicit Uscita(std::FILE* file = nullptr) : file_(file) {}
    void scrivi(const char* p, std::size_t n) {
        buf_.append(p, n);
        if (file_ && buf_.size() >= blocco) svuota();
    }
    void scrivi(const std::string& s) { scrivi(s.data(), s.size()); }
    void scrivi(char c) {
        buf_.push_back(c);
        if (file_ && buf_.size() >= blocco) svuota();
    }
    // Writes what is pending to the file; false when a write failed (now or
    // before). Without a file it does nothing.
    bool svuota();
    const std::string& testo() const { return buf_; }

private:
    static constexpr std::size_t blocco = 1 << 18;
    std::FILE* file_;
    std::string buf_;
    bool errore_ = false;
};

// Element state of one conversion (all starting at zero, as the handlers expect).
struct Stato {
    explicit Stato(Uscita& u) : out(u) {}
    int Depth = 0;      // open elements; the root is opened at depth 0
    int fg_coda = -1;   // index of the tail element being read, or -1
    bool fg[11] = {};   // per tail element: its tag has been written
    bool addline = false;
    // First attribute of the current form, panel and field element, kept to the
    // width of its column in the line (1, 3 and 4 characters).
    std::string x_temp, y_temp, z_temp;
    Uscita& out;
};

// The three expat handlers; userData is the Stato.
void start(void* userData, const char* name, const char** atts);
void end(void* userData, const char* name);
void charhndl(void* userData, const char* s, int len);

struct EsitoParse {
    bool creato = true;   // false: the parser could not be created
    bool ok = false;
    unsigned long riga = 0;   // parser's line at the error
    std::string errore;       // parser's error text
};

// Parses the whole of data in one call, with the encoding forced to ISO-8859-1,
// as a complete document: a document that ends early is a parse error. The lines
// written before an error stay in out.
EsitoParse converti(const char* data, std::size_t n, Uscita& out);

// The program "tagflat fileXML fileTXT". Messages go to err. Returns 0, or -1
// on any failure (parser, input, output, parse error).
int esegui(int argc, char** argv, std::FILE* err);

}  // namespace tagflat
