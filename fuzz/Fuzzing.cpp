/*
 * Hands each input from libFuzzer to the fuzz() that is linked in.
 */
#include "Fuzzing.h"

#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    quorvale::fuzz({data, size});
    return 0;
}
