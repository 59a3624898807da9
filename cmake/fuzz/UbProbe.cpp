// A fuzz target with undefined behaviour on one input, the seed "UB": a signed
// overflow. Its run must fail, which shows that the fuzz tree stops on the
// sanitizers' reports instead of printing them and going on.
#include <climits>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 2 && data[0] == 'U' && data[1] == 'B') {
        volatile int largest = INT_MAX;
        volatile int sum = largest + static_cast<int>(size);
        (void)sum;
    }
    return 0;
}
