// tagflat fileXML fileTXT: the filing XML data file to tagged text.
#include <cstdio>

#include "converters/tagflat/Tagflat.h"

int main(int argc, char** argv) {
    // -1 on failure, which the process status shows as 255.
    return tagflat::esegui(argc, argv, stderr);
}
