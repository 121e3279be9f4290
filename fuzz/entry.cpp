#include "target.h"

#include "support/media.h"

#include <filesystem>
#include <iostream>

#ifdef VEXA_LIBFUZZER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::test::fuzz({data, size});
    return 0;
}

#else

// Without libFuzzer a target replays the files in the folders that it is given.
int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i)
        for (const auto& file : std::filesystem::directory_iterator(argv[i])) {
            std::cout << file.path().string() << std::endl;
            vexa::test::fuzz(vexa::test::readFile(file.path().string()));
            ++count;
        }
    return count == 0;
}

#endif
