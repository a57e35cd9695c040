// Modal dialogs over the test application's frame, closed by real keys (SendInput): Enter clicks the default
// button, Escape cancels, and the frame's accelerators stay out of the dialog's way.
#include <gtest/gtest.h>

#include "mfc/afxdlgs.h"

#include <cstddef>
#include <string>
#include <vector>

#include "ShellApp.h"

using QxTest::ShellFixture;

namespace
{

const UINT kStartKeysMessage = WM_APP + 31; // posted by OnInitDialog: the dialog's first turn in the loop
const UINT_PTR kStepTimerId = 1;            // polls until the dialog has the foreground and focus
const UINT_PTR kDeadlineTimerId = 2;        // ends the dialog when the keys never arrived
const UINT kStepMs = 10;
const UINT kDeadlineMs = 5000;
const int kTimedOut = -7; // the result of a dialog the deadline ended

void SendKey(WORD vk)
{
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = vk;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// A dialog that, once it runs, takes the foreground and types its keys, one per loop turn.
class CKeyedDialog : public CDialog
{
public:
    CKeyedDialog(UINT nIDTemplate, std::vector<WORD> keys) : CDialog(nIDTemplate), m_keys(std::move(keys)) {}
    explicit CKeyedDialog(std::vector<WORD> keys) : m_keys(std::move(keys)) {}

    BOOL OnInitDialog() override
    {
        QxTest::LogEvent("OnInitDialog");
        PostMessage(kStartKeysMessage);
        SetTimer(kDeadlineTimerId, kDeadlineMs, nullptr);
        return CDialog::OnInitDialog();
    }

protected:
    LRESULT OnStartKeysMessage(WPARAM, LPARAM)
    {
        ::SetForegroundWindow(m_hWnd);
        SetTimer(kStepTimerId, kStepMs, nullptr);
        return 0;
    }

    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == kDeadlineTimerId)
        {
            EndDialog(kTimedOut);
            return;
        }
        // The display's late focus events must have settled before a key is typed.
        const HWND hFocus = ::GetFocus();
        if (::GetForegroundWindow() != m_hWnd || hFocus == nullptr || !::IsChild(m_hWnd, hFocus) || m_keys.empty())
            return;
        const WORD vk = m_keys.front();
        m_keys.erase(m_keys.begin());
        SendKey(vk);
    }

    std::vector<WORD> m_keys; // still to type

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyedDialog, CDialog)
ON_MESSAGE(kStartKeysMessage, &CKeyedDialog::OnStartKeysMessage)
ON_WM_TIMER()
END_MESSAGE_MAP()

// An in-memory template: one default OK button, font "Tahoma" 8. Items are DWORD-aligned in memory, so the
// template is too.
struct alignas(4) OneButtonTemplate
{
    DLGTEMPLATE dlg;
    WORD menu;
    WORD windowClass;
    WORD title;
    WORD pointSize;
    WORD fontName[7];     // "Tahoma"
    DLGITEMTEMPLATE item; // DWORD-aligned: the header above is 18 + 6 + 2 + 14 = 40 bytes
    WORD itemClass[2];
    WORD itemTitle[3];
    WORD itemData;
};

OneButtonTemplate MakeOneButtonTemplate()
{
    OneButtonTemplate t = {};
    t.dlg.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    t.dlg.cdit = 1;
    t.dlg.cx = 120;
    t.dlg.cy = 40;
    t.pointSize = 8;
    const char kFace[] = "Tahoma";
    for (size_t i = 0; i < sizeof(kFace); ++i)
        t.fontName[i] = static_cast<WORD>(kFace[i]);
    t.item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    t.item.x = 35;
    t.item.y = 12;
    t.item.cx = 50;
    t.item.cy = 14;
    t.item.id = IDOK;
    t.itemClass[0] = 0xFFFF;
    t.itemClass[1] = 0x0080; // button
    t.itemTitle[0] = 'O';
    t.itemTitle[1] = 'K';
    return t;
}

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_world.Open()); }
    void TearDown() override { m_world.Close(); }

    INT_PTR Run(CDialog& dialog)
    {
        m_world.m_pApp->m_events.clear();
        return dialog.DoModal();
    }

    ShellFixture m_world;
};

TEST_F(DialogTest, EnterAndEscapeEndTheAboutBoxWithTheirResults)
{
    struct Case
    {
        const char* name;
        std::vector<WORD> keys;
        INT_PTR expected;
    };
    const Case kCases[] = {
        {"Enter clicks the default OK button", {VK_RETURN}, IDOK},
        {"Escape cancels", {VK_ESCAPE}, IDCANCEL},
        {"the frame's accelerator stays out of the dialog", {VK_F5, VK_RETURN}, IDOK},
    };
    for (const Case& c : kCases)
    {
        CKeyedDialog dialog(IDD_TESTABOUT, c.keys);
        EXPECT_EQ(c.expected, Run(dialog)) << c.name;
        const QxTest::EventLog& events = m_world.m_pApp->m_events;
        EXPECT_EQ(QxTest::EventLog{"OnInitDialog"}, events) << c.name << ": nothing else ran, no frame command";
        EXPECT_EQ(nullptr, dialog.m_hWnd) << c.name;
        EXPECT_TRUE(m_world.m_pFrame->IsWindowEnabled()) << c.name << ": the owner is enabled again";
    }
}

TEST_F(DialogTest, AnInMemoryTemplateRunsModallyToo)
{
    const OneButtonTemplate kTemplate = MakeOneButtonTemplate();
    ASSERT_EQ(40u, offsetof(OneButtonTemplate, item));
    CKeyedDialog dialog({VK_RETURN});
    ASSERT_TRUE(dialog.InitModalIndirect(&kTemplate.dlg));
    EXPECT_EQ(IDOK, Run(dialog));
    EXPECT_TRUE(m_world.m_pFrame->IsWindowEnabled());
}

TEST_F(DialogTest, AMissingTemplateIsRefusedWithoutTouchingTheOwner)
{
    CDialog missing(4242);
    EXPECT_EQ(-1, missing.DoModal());
    EXPECT_TRUE(m_world.m_pFrame->IsWindowEnabled());
    CDialog empty;
    EXPECT_EQ(-1, empty.DoModal());
    EXPECT_FALSE(empty.InitModalIndirect(nullptr));
}

} // namespace
