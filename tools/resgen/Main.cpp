// resgen OUTPUT_DIR: writes the demonstration program's picture files (see tools/resgen/regenerate.sh).
#include "tools/resgen/ResourceFiles.h"

#include <cstdio>
#include <fstream>
#include <string>

// Writes each generated file into the given directory, stopping at the first failure and leaving
// earlier files in place; exits with 2 for wrong usage, 1 for a failed file.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: resgen OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const Quorix::Tools::CGeneratedFile& file : Quorix::Tools::GenerateResourceFiles())
    {
        const std::string path = dir + "/" + file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()), std::streamsize(file.bytes.size()));
        // Closing flushes the buffered bytes, so a late write error still shows in the stream test
        // below.
        out.close();
        if (file.bytes.empty() || !out)
        {
            std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %u bytes\n", path.c_str(), unsigned(file.bytes.size()));
    }
    return 0;
}
