// Random texts for the robustness tests, built from a table of pieces. Header-only.
#ifndef TESTS_SUPPORT_RANDOMTEXT_H
#define TESTS_SUPPORT_RANDOMTEXT_H

#include <cstddef>
#include <random>
#include <string>

namespace QxTest
{

// Up to maxPieces pieces drawn from the table; an empty piece stands for one zero byte. Draws the count
// first, then one index per piece, so a seed always gives the same texts.
template<size_t N> std::string RandomText(std::mt19937& rng, const char* const (&pieces)[N], size_t maxPieces)
{
    std::string text;
    const size_t count = rng() % (maxPieces + 1);
    for (size_t i = 0; i < count; ++i)
    {
        const char* piece = pieces[rng() % N];
        if (*piece == '\0')
            text += '\0';
        else
            text += piece;
    }
    return text;
}

} // namespace QxTest

#endif // TESTS_SUPPORT_RANDOMTEXT_H
