#include <filesystem>
#include <fstream>

#include "target.h"

/// Feeds every file of a folder to the target. Fails when there is none.
int main(int argc, char** argv) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(argc > 1 ? argv[1] : ".")) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++count;
    }
    fmt::print("Replayed {} inputs\n", count);
    return count == 0;
}
