#pragma once
// A disk of the test's own under the local engine: from construction, every
// database file the process opens (and their journals) is reached through a
// shim over the engine's own file layer that can fail one write, the way a
// disk that fills (full) or a disk that errs (I/O error) fails it. Only the
// write chosen fails: the space the engine frees by rolling back is there
// again for the writes that follow, as on a real disk that filled up.
// Files opened before construction are not reached. Morte: the process is
// killed (SIGKILL) at that write instead, before it is made, as a power cut
// or a killed program stops it in the middle of its writes.

namespace discoprova {

enum class Guasto { Pieno, ErroreIO, Morte };

class Disco {
public:
    Disco();   // the shim becomes the engine's default
    ~Disco();  // the engine's own file layer is the default again
    Disco(const Disco&) = delete;
    Disco& operator=(const Disco&) = delete;

    // The write numbered n from now (0: the next one) fails with g.
    void guastaLaScrittura(int n, Guasto g);
    // No write fails any more.
    void ripara();
    // The writes made since the last guastaLaScrittura or ripara.
    int scritture() const;
    // Whether the chosen write has failed.
    bool guastata() const;
};

}  // namespace discoprova
