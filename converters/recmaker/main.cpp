// recmaker file_sorgente file_T: tagged text to the U3T filing file.
#include <cstdio>

#include "converters/recmaker/Recmaker.h"

int main(int argc, char** argv) {
    // -1 for a wrong command line, which the process status shows as 255.
    return recmaker::esegui(argc, argv, stdout, stderr);
}
