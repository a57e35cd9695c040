// The list of files the resource generator writes into demo/res/.
#ifndef TOOLS_RESGEN_RESOURCEFILES_H
#define TOOLS_RESGEN_RESOURCEFILES_H

#include <cstdint>
#include <string>
#include <vector>

namespace Quorix
{
namespace Tools
{

struct CGeneratedFile
{
    std::string name;                // file name inside demo/res/
    std::vector<std::uint8_t> bytes; // whole file; never empty
};

// Every picture file of the demonstration program's resources, in a fixed order. The same bytes on every run and
// with every compiler.
std::vector<CGeneratedFile> GenerateResourceFiles();

} // namespace Tools
} // namespace Quorix

#endif
