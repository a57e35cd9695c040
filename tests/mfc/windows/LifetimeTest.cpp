// Window objects and handles: destruction, subclassing existing windows, and the temporaries of the handle maps.
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ProbeWnd.h"

using QxTest::CProbeWnd;
using QxTest::EventLog;

namespace
{

// Makes an edit box straight through Win32, so no CWnd object knows the window yet. A child style
// needs a parent, so without one the window becomes a popup. Destroying it is up to the caller
// unless an object or the parent window does so.
HWND CreateRawEdit(HWND hWndParent)
{
    return CreateWindowExA(0, "EDIT", "", hWndParent != nullptr ? WS_CHILD : WS_POPUP, 0, 0, 80, 20, hWndParent,
                           nullptr, AfxGetInstanceHandle(), nullptr);
}

// A parent popup for the child windows of each test.
class LifetimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QxTest::CreateProbePopup(m_parent, 40, 40, 200, 120));
        // Events logged while the popup is created are dropped, so each test starts from an empty
        // log.
        m_log.clear();
    }

    // The log is declared before the window that holds a pointer to it. Members are destroyed in
    // reverse order, so it is still there for events logged while the window goes away.
    EventLog m_log;
    CProbeWnd m_parent{&m_log};
};

TEST_F(LifetimeTest, DestroyedWindowClearsItsObject)
{
    // Each case makes a fresh object and destroys its window in its own way; the checks after it
    // are the same for all of them.
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CWnd>()> make;
        std::function<void(CWnd& target, CWnd& parent)> destroy;
    };
    const Case cases[] = {
        {"DestroyWindow of the object", [] { return std::make_unique<CWnd>(); },
         [](CWnd& target, CWnd&) { EXPECT_TRUE(target.DestroyWindow()); }},
        {"win32 DestroyWindow of the handle", [] { return std::make_unique<CWnd>(); },
         [](CWnd& target, CWnd&) { ::DestroyWindow(target.m_hWnd); }},
        {"destruction of the parent window", [] { return std::make_unique<CWnd>(); },
         [](CWnd&, CWnd& parent) { parent.DestroyWindow(); }},
        {"a WM_NCDESTROY handler that does not chain to CWnd",
         [] { return std::unique_ptr<CWnd>(new QxTest::CForgetfulWnd); },
         [](CWnd& target, CWnd&) { target.DestroyWindow(); }},
    };
    for (const Case& c : cases)
    {
        EventLog log;
        // Every case gets its own parent because one of them destroys it. The shared m_parent
        // stays usable that way.
        CProbeWnd parent(&log);
        ASSERT_TRUE(QxTest::CreateProbePopup(parent, 10, 10, 100, 100)) << c.name;
        std::unique_ptr<CWnd> target = c.make();
        ASSERT_TRUE(QxTest::CreateChildEdit(*target, parent)) << c.name;
        // The handle is copied first, since the object's m_hWnd is expected to be null once the
        // window is gone.
        const HWND hWnd = target->m_hWnd;

        c.destroy(*target, parent);
        EXPECT_FALSE(::IsWindow(hWnd)) << c.name;
        EXPECT_EQ(nullptr, target->m_hWnd) << c.name;
        // Windows can reuse handle values, so an entry left in the map could tie a later window to
        // this dead object.
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd)) << c.name;
    }
}

TEST_F(LifetimeTest, DestroyWindowReleasesAnObjectOnlyAttached)
{
    // Attach does not subclass: no WM_NCDESTROY reaches the object, DestroyWindow itself must let go.
    const HWND hWnd = CreateRawEdit(m_parent.m_hWnd);
    ASSERT_NE(nullptr, hWnd);
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(hWnd));
    ASSERT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    // The handle is already null here, so a second call has to report failure instead of acting on
    // the old value.
    EXPECT_FALSE(wnd.DestroyWindow()) << "nothing left to destroy";
}

TEST_F(LifetimeTest, DestructorDestroysTheWindowWithoutTheDerivedClass)
{
    auto* pWnd = new QxTest::CDestroyLoggingWnd(&m_log);
    ASSERT_TRUE(QxTest::CreateChildEdit(*pWnd, m_parent));
    const HWND hWnd = pWnd->m_hWnd;
    delete pWnd; // the derived class is gone when ~CWnd destroys the window
    EXPECT_FALSE(::IsWindow(hWnd));
    // While ~CWnd runs, the dynamic type of the object is CWnd, so the derived handler cannot be
    // reached and nothing is logged. The message after the check is evaluated on failure only, so
    // front() is not called on an empty log.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));

    // The same object destroyed while it is whole does see its WM_DESTROY.
    QxTest::CDestroyLoggingWnd whole(&m_log);
    ASSERT_TRUE(QxTest::CreateChildEdit(whole, m_parent));
    whole.DestroyWindow();
    ASSERT_EQ(1u, m_log.size());
    EXPECT_EQ("derived OnDestroy", m_log[0]);
}

TEST_F(LifetimeTest, SubclassedWindowKeepsItsOwnProcedure)
{
    const HWND hWnd = CreateRawEdit(m_parent.m_hWnd);
    ASSERT_NE(nullptr, hWnd);
    // Kept so that the end of the test can show that this very procedure is back on the window.
    const LONG_PTR originalProc = GetWindowLongPtrA(hWnd, GWLP_WNDPROC);

    CProbeWnd wnd(&m_log);
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_EQ("PreSubclassWindow", m_log.at(0));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
    CProbeWnd second(&m_log);
    // The window is already in the permanent map with another object. Accepting a second one would
    // leave two objects claiming the same handle.
    EXPECT_FALSE(second.SubclassWindow(hWnd)) << "a window has one object";

    // The map sees the message first, then the edit box's own procedure stores the text.
    wnd.SetWindowText("routed");
    EXPECT_EQ(static_cast<UINT>(WM_SETTEXT), wnd.m_currentMessageInSetText);
    char text[16] = "";
    ::GetWindowTextA(hWnd, text, sizeof(text));
    EXPECT_STREQ("routed", text);

    // Undoing the subclass restores the procedure, removes the map entry and clears m_hWnd, but
    // the window lives on, so the test destroys it by handle.
    EXPECT_EQ(hWnd, wnd.UnsubclassWindow());
    EXPECT_EQ(originalProc, GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    ::DestroyWindow(hWnd);
}

// A procedure subclassed on top of the framework's, chaining to the one it replaced (kept on the window).
const char kOuterPrevProcProperty[] = "QxTest.OuterPrevProc";

LRESULT CALLBACK OuterSubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The procedure to chain to is read before the message is passed on and stays in a local, so
    // it does not depend on what happens to the property during the call.
    const WNDPROC pfnPrev = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kOuterPrevProcProperty));
    const LRESULT lResult = CallWindowProcA(pfnPrev, hWnd, message, wParam, lParam);
    // WM_NCDESTROY is the last message a window receives, so this is the point to take the
    // property off, after the inner procedures have had the message.
    if (message == WM_NCDESTROY)
        RemovePropA(hWnd, kOuterPrevProcProperty);
    return lResult;
}

TEST_F(LifetimeTest, UnsubclassUnderAnotherSubclassKeepsTheWindowWorking)
{
    const HWND hWnd = CreateRawEdit(m_parent.m_hWnd);
    ASSERT_NE(nullptr, hWnd);
    // The edit box's own procedure answers this with a non-zero limit, while default processing
    // would return 0. The same answer later proves that the message still gets through to it.
    const LRESULT limitBefore = ::SendMessageA(hWnd, EM_GETLIMITTEXT, 0, 0);
    ASSERT_NE(0, limitBefore);

    CProbeWnd wnd(&m_log);
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    // The property is set before the procedure is installed, because OuterSubclassProc looks it up
    // from its first message on.
    SetPropA(hWnd, kOuterPrevProcProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)));
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterSubclassProc));

    // The framework's procedure is not the outermost here. Putting the original back would cut off
    // the outer one, so the object lets go while the outer procedure stays and goes on calling the
    // framework's, which must still forward to the edit box.
    EXPECT_EQ(hWnd, wnd.UnsubclassWindow());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&OuterSubclassProc), GetWindowLongPtrA(hWnd, GWLP_WNDPROC))
        << "the outer subclass stays in place";
    EXPECT_EQ(limitBefore, ::SendMessageA(hWnd, EM_GETLIMITTEXT, 0, 0)) << "the edit box still answers";
    ::SetWindowTextA(hWnd, "still an edit");
    char text[16] = "";
    ::GetWindowTextA(hWnd, text, sizeof(text));
    EXPECT_STREQ("still an edit", text);
    EXPECT_TRUE(::DestroyWindow(hWnd));
}

TEST_F(LifetimeTest, DetachedWindowStillReachesItsOwnProcedure)
{
    const HWND hWnd = CreateRawEdit(m_parent.m_hWnd);
    ASSERT_NE(nullptr, hWnd);
    {
        // The object dies at the end of this block. It was detached before that, so its destructor
        // has no handle to destroy and the window survives it.
        CProbeWnd wnd(&m_log);
        ASSERT_TRUE(wnd.SubclassWindow(hWnd));
        EXPECT_EQ(hWnd, wnd.Detach()); // leaves the framework's procedure on the window
    }
    ::SetWindowTextA(hWnd, "orphan");
    char text[16] = "";
    ::GetWindowTextA(hWnd, text, sizeof(text));
    EXPECT_STREQ("orphan", text);
    EXPECT_TRUE(::DestroyWindow(hWnd));

    // Another object may take the window over.
    const HWND hWnd2 = CreateRawEdit(m_parent.m_hWnd);
    CProbeWnd first(&m_log);
    ASSERT_TRUE(first.SubclassWindow(hWnd2));
    first.Detach();
    CProbeWnd second(&m_log);
    // The framework's procedure is still on the window from the first object. Taking it as the one
    // to forward to would make it call itself, so the edit box's own procedure must remain the
    // target; the text read back shows that it does.
    ASSERT_TRUE(second.SubclassWindow(hWnd2));
    second.SetWindowText("again");
    EXPECT_EQ(static_cast<UINT>(WM_SETTEXT), second.m_currentMessageInSetText);
    ::GetWindowTextA(hWnd2, text, sizeof(text));
    EXPECT_STREQ("again", text);
    second.DestroyWindow();
    EXPECT_EQ(nullptr, second.m_hWnd);
}

TEST_F(LifetimeTest, TemporariesStandInForHandlesWithoutObjects)
{
    CWinThread thread;
    const HWND hWnd = CreateRawEdit(m_parent.m_hWnd);
    ASSERT_NE(nullptr, hWnd);

    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hWnd, pTemp->m_hWnd);
    // Asking again for the same handle gives the same temporary, which is not in the permanent
    // map.
    EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(&m_parent, CWnd::FromHandle(m_parent.m_hWnd)) << "a window with an object answers the object";
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));

    // Typed temporaries of one GDI handle are distinct objects of their own types.
    const HGDIOBJ hFont = GetStockObject(DEFAULT_GUI_FONT);
    CFont* pFont = CFont::FromHandle(static_cast<HFONT>(hFont));
    CGdiObject* pObject = CGdiObject::FromHandle(hFont);
    // The cast brings both pointers to one type, so the comparison is about the objects: one font
    // handle has two temporaries, one for each class asked for.
    EXPECT_NE(static_cast<CGdiObject*>(pFont), pObject);
    EXPECT_STREQ("CFont", pFont->GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("CGdiObject", pObject->GetRuntimeClass()->m_lpszClassName);
    LOGFONT logFont;
    EXPECT_EQ(static_cast<int>(sizeof(logFont)), pFont->GetLogFont(&logFont));

    CDC* pDC = m_parent.GetDC();
    ASSERT_NE(nullptr, pDC);
    // The handle is copied out because the CDC object is a temporary that the idle call below
    // deletes.
    const HDC hDC = pDC->m_hDC;

    // Idle time deletes the temporaries and nothing they stood for.
    EXPECT_FALSE(thread.OnIdle(1));
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_NE(0, ::GetDeviceCaps(hDC, BITSPIXEL)) << "the DC of GetDC survives until ReleaseDC";
    EXPECT_EQ(static_cast<int>(sizeof(logFont)), ::GetObjectA(hFont, sizeof(logFont), &logFont));
    // The release goes through Win32 because the CDC object no longer exists; 1 means that the DC
    // was released.
    EXPECT_EQ(1, ::ReleaseDC(m_parent.m_hWnd, hDC));
    // A new temporary is made on demand once the old one has been deleted.
    EXPECT_EQ(hWnd, CWnd::FromHandle(hWnd)->m_hWnd);
    ::DestroyWindow(hWnd);
}

} // namespace
