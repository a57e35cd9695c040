// Archive records of the appearance: round trips, the version rule, and the defaults.
#include "grid/view/EditSettings.h"
#include "grid/view/GridAppearance.h"
#include "grid/view/HighlightSettings.h"
#include "mfc/afxobj.h"

#include <gtest/gtest.h>

using namespace Quorix::GUI;

namespace
{

// Stores with store, then loads into a fresh archive over the same bytes with load.
template<class Store, class Load> void RoundTrip(Store store, Load load)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Close flushes the archive's buffer into the file. The bytes have to be there before the
        // second archive reads them.
        ar.Close();
    }
    // Writing left the file position at the end, so without the rewind the load would find no
    // data.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    load(ar);
}

// Loads from a record that starts with the given version and continues with a colour and an alpha.
int LoadAlphaColor(int version, CAlphaColor& color)
{
    // Stays at none when the load raises nothing, so the return value tells apart a clean load and
    // the reason for a refusal.
    int cause = CArchiveException::none;
    // The casts fix the stored sizes: 4 bytes for the version, 4 for the colour and 1 for the
    // alpha. Serialize reads the same sizes, so a wider type here would shift the fields.
    RoundTrip([&](CArchive& ar) { ar << version << static_cast<DWORD>(RGB(1, 2, 3)) << static_cast<BYTE>(9); },
              [&](CArchive& ar)
              {
                  try
                  {
                      color.Serialize(ar);
                  }
                  catch (CArchiveException* e)
                  {
                      cause = e->m_cause;
                      // MFC throws its exceptions as pointers, and the handler that ends one has
                      // to free it with Delete.
                      e->Delete();
                  }
              });
    return cause;
}

} // namespace

TEST(AppearanceRecords, DefaultsAndParity)
{
    const CGridAppearance a;
    EXPECT_EQ(RGB(255, 255, 255), a.GetBackColor(0));
    EXPECT_EQ(CAlphaColor(RGB(100, 100, 180), 60), a.GetSelectionLayer());
    EXPECT_EQ(CAlphaColor(RGB(100, 100, 180), 30), a.GetFocusLayer());
    EXPECT_EQ(CAlphaColor(RGB(180, 150, 180), 50), a.GetSortColumnLayer());
    EXPECT_EQ(CAlphaColor(RGB(180, 180, 180), 128), a.GetRubberBandLayer());
    EXPECT_FALSE(a.AreVertLinesShown());
    EXPECT_FALSE(CAlphaColor().IsDrawn()) << "the default layer is not drawn";
    CGridAppearance b;
    b.SetEvenBackColor(RGB(1, 1, 1));
    b.SetOddBackColor(RGB(2, 2, 2));
    EXPECT_EQ(RGB(1, 1, 1), b.GetBackColor(0)) << "index 0 is even";
    EXPECT_EQ(RGB(2, 2, 2), b.GetBackColor(1));
    // In C++ -1 % 2 is -1, so a comparison of the remainder with 1 would take this index for even.
    EXPECT_EQ(RGB(2, 2, 2), b.GetBackColor(-1)) << "parity, not sign";
}

TEST(AppearanceRecords, AppearanceRoundTrip)
{
    CGridAppearance stored;
    // Sets one member of each stored kind, a colour, a layer and a switch, besides a second
    // colour. The rest stays at its default and is still covered by the comparison.
    stored.SetOddTextColor(RGB(1, 2, 3));
    stored.SetHorzLineColor(RGB(9, 8, 7));
    stored.SetFocusLayer(CAlphaColor(RGB(4, 5, 6), 77));
    stored.ShowHorzLines(true);
    CGridAppearance loaded;
    RoundTrip([&](CArchive& ar) { stored.Serialize(ar); }, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(stored == loaded);
    EXPECT_TRUE(loaded.AreHorzLinesShown());
    EXPECT_FALSE(loaded.AreVertLinesShown());
}

TEST(AppearanceRecords, RecordLayout)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CGridAppearance().Serialize(ar);
        ar.Close();
    }
    // version, six colours, four layers of (version, colour, alpha), two switches.
    EXPECT_EQ(static_cast<DWORD>(4 + 6 * 4 + 4 * (4 + 4 + 1) + 2 * 4), file.GetLength());
}

TEST(AppearanceRecords, AlphaColorVersionRule)
{
    // The same object goes through all three loads, so the order counts: the first two must leave
    // it at its start value, and the version 1 record then replaces both colour and alpha.
    CAlphaColor color(RGB(7, 7, 7), 5);
    EXPECT_EQ(CArchiveException::badSchema, LoadAlphaColor(2, color)) << "a newer version is refused";
    EXPECT_EQ(CAlphaColor(RGB(7, 7, 7), 5), color) << "and changes nothing";
    EXPECT_EQ(CArchiveException::none, LoadAlphaColor(0, color));
    EXPECT_EQ(CAlphaColor(RGB(7, 7, 7), 5), color) << "version 0 reads nothing more";
    EXPECT_EQ(CArchiveException::none, LoadAlphaColor(1, color));
    EXPECT_EQ(CAlphaColor(RGB(1, 2, 3), 9), color);
}

TEST(AppearanceRecords, TruncatedAppearanceChangesNothing)
{
    CGridAppearance target;
    target.SetEvenTextColor(RGB(50, 50, 50));
    const CGridAppearance before = target;
    bool threw = false;
    // The record has a valid version and two of the six colours, 12 bytes instead of 72, so
    // reading fails at the third colour.
    RoundTrip([&](CArchive& ar) { ar << 1 << static_cast<DWORD>(RGB(1, 1, 1)) << static_cast<DWORD>(RGB(2, 2, 2)); },
              [&](CArchive& ar)
              {
                  try
                  {
                      target.Serialize(ar);
                  }
                  catch (CArchiveException* e)
                  {
                      threw = true;
                      e->Delete();
                  }
              });
    EXPECT_TRUE(threw) << "the record ends early";
    // Two colours had been read before the failure. They must not reach the target, so Serialize
    // may take over values only once the whole record is in.
    EXPECT_TRUE(before == target) << "nothing of it is taken";
}

TEST(AppearanceRecords, HighlightAndEditSettingsRoundTrip)
{
    CHighlightSettings highlight;
    highlight.SetDuration(750);
    highlight.SetBackColor(RGB(0, 200, 0));
    highlight.SetTextAlpha(33);
    highlight.SetStyle(5);
    CHighlightSettings loadedHighlight;
    RoundTrip([&](CArchive& ar) { highlight.Serialize(ar); }, [&](CArchive& ar) { loadedHighlight.Serialize(ar); });
    EXPECT_TRUE(highlight == loadedHighlight);

    CEditSettings edit;
    edit.SetActivationMode(0);
    edit.ShowMarksOnEveryCell(true);
    edit.SetHoverFrameColor(RGB(1, 2, 3));
    CEditSettings loadedEdit;
    RoundTrip([&](CArchive& ar) { edit.Serialize(ar); }, [&](CArchive& ar) { loadedEdit.Serialize(ar); });
    EXPECT_TRUE(edit == loadedEdit);
    EXPECT_TRUE(loadedEdit.ShowsMarksOnEveryCell());

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The two records are written back to back with nothing between them: 26 bytes for the
        // highlight settings and 18 for the edit settings, 44 in all.
        CHighlightSettings().Serialize(ar);
        CEditSettings().Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(static_cast<DWORD>((4 + 4 + 4 + 4 + 1 + 1 + 4 + 4) + (4 + 1 + 4 + 1 + 4 + 4)), file.GetLength())
        << "both records' fields at their stored sizes";
}

TEST(AppearanceRecords, NewerSettingsRecordsAreRefused)
{
    CHighlightSettings highlight;
    // Set beforehand so that a refused load which still changed or reset the style would be
    // noticed.
    highlight.SetStyle(3);
    bool refused = false;
    // The version is above the supported one, so the 100 behind it must not be taken as a setting.
    RoundTrip([&](CArchive& ar) { ar << 2 << 100; },
              [&](CArchive& ar)
              {
                  try
                  {
                      highlight.Serialize(ar);
                  }
                  catch (CArchiveException* e)
                  {
                      refused = e->m_cause == CArchiveException::badSchema;
                      e->Delete();
                  }
              });
    EXPECT_TRUE(refused);
    EXPECT_EQ(3, highlight.GetStyle()) << "unchanged";
}

TEST(AppearanceRecords, FadingAlphaFallsWithTheRemainingTime)
{
    CHighlightSettings fading; // style 8, 2000 ms
    EXPECT_EQ(150, fading.FadedAlpha(150, 2000));
    // The alpha falls in proportion to the time left: 150 * 1000 / 2000 = 75. The two checks after
    // this one cover the limits, 0 below and the given alpha above.
    EXPECT_EQ(75, fading.FadedAlpha(150, 1000));
    EXPECT_EQ(0, fading.FadedAlpha(150, -5)) << "past its end";
    EXPECT_EQ(150, fading.FadedAlpha(150, 5000)) << "never above the given alpha";
    CHighlightSettings steady;
    steady.SetStyle(5);
    // With 10 of 2000 ms left, a fading style would be down to almost nothing, so the full 150
    // shows that the remaining time is ignored here.
    EXPECT_EQ(150, steady.FadedAlpha(150, 10)) << "a blended style does not fade";
    steady.SetDuration(0);
    // The zero duration outranks the style, which would otherwise keep the full alpha.
    EXPECT_EQ(0, steady.FadedAlpha(150, 10)) << "a duration of 0 never highlights";
}
