#pragma once
// A guard on a step that must end: when it has not ended within the time
// given, the run stops at once saying which step (a hang would otherwise hold
// the suite until its own time-out, with no word of where). Not a measure of
// speed: give it a generous time.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class Scadenza {
public:
    Scadenza(std::chrono::seconds limite, std::string passo)
        : passo_(std::move(passo)), guardia_([this, limite] {
              std::unique_lock<std::mutex> l(m_);
              if (cv_.wait_for(l, limite, [this] { return finito_; })) return;
              std::fprintf(stderr, "\n%s: not ended after %lld s, the run stops here\n", passo_.c_str(),
                           static_cast<long long>(limite.count()));
              std::fflush(stderr);
              std::_Exit(1);
          }) {}
    ~Scadenza() {
        {
            std::lock_guard<std::mutex> l(m_);
            finito_ = true;
        }
        cv_.notify_one();
        guardia_.join();
    }
    Scadenza(const Scadenza&) = delete;
    Scadenza& operator=(const Scadenza&) = delete;

private:
    std::string passo_;
    std::mutex m_;
    std::condition_variable cv_;
    bool finito_ = false;
    std::thread guardia_;
};

}  // namespace testsupport
