// Prints one line per performance figure, each against a baseline measured in
// the same run; exits non-zero when a figure misses its target.
#include "file_bench.h"
#include "generated_file.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--load-memory")
        return measureLoadMemory(argv[2]);

    char folder[] = "/tmp/plivor-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    const std::string big = std::string(folder) + "/large.plv";
    const size_t bigSize = writeGeneratedFile(big, 100000);
    std::printf("generated %s: %zu bytes\n", big.c_str(), bigSize);

    bool ok = benchLoadAndSave(big);
    ok &= benchLoadMemory(argv[0], big, bigSize);

    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
