// Archive records of the appearance: round trips, the version rule, and the defaults.
#include "grid/view/GridAppearance.h"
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
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    load(ar);
}

// Loads from a record that starts with the given version and continues with a colour and an alpha.
int LoadAlphaColor(int version, CAlphaColor& color)
{
    int cause = CArchiveException::none;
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
    EXPECT_EQ(RGB(2, 2, 2), b.GetBackColor(-1)) << "parity, not sign";
}

TEST(AppearanceRecords, AppearanceRoundTrip)
{
    CGridAppearance stored;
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
    EXPECT_TRUE(before == target) << "nothing of it is taken";
}
