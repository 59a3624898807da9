// pageout <text file>: the page text rendered to "pageOUT.pdf" beside it.
#include "components/pageout/Pageout.h"

int main(int argc, char** argv) { return pageout::esegui(argc, argv); }
