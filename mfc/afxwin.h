// Windows and message maps: command targets, CWnd with its creation hook and handle maps, the message loop.
// Framework code includes this header the way MFC code includes <afxwin.h>: it brings the core and GDI with it.
#ifndef MFC_AFXWIN_H
#define MFC_AFXWIN_H

#include "mfc/afx.h"
#include "mfc/afxgdi.h"

#include <commctrl.h>

class CCmdTarget;
class CCmdUI;
class CHandleMaps;
class CScrollBar;
class CWinApp;
class CWinThread;
class CWnd;
struct CCreateContext;

// Handler declarations carry this marker, as in MFC; it expands to nothing.
#define afx_msg

// Framework-private window messages (MFC's numbers).
const UINT WM_SETMESSAGESTRING = 0x0362; // to a frame: show a prompt in the status bar; wParam string id, or 0
                                         // with lParam the text (LPCSTR); answers the previous string id
const UINT WM_IDLEUPDATECMDUI = 0x0363; // sent at idle to the main window and its descendants; wParam TRUE
const UINT WM_INITIALUPDATE = 0x0364;   // sent by a frame to its views once their document is ready; no arguments
const UINT WM_KICKIDLE = 0x036A;        // posted to wake the idle loop; never dispatched
const UINT WM_REFLECT_BASE = 0xBC00;    // added to WM_COMMAND/WM_NOTIFY for notifications reflected to the child

// Command codes of CCmdTarget::OnCmdMsg besides the control notification codes.
const int CN_COMMAND = 0;
const int CN_UPDATE_COMMAND_UI = -1;

// ---------------------------------------------------------------------------------------------------------------
// Message maps

// One dispatch through a map entry: the dispatcher fills the arguments, the entry's thunk reads them, calls the
// handler with its typed arguments and leaves the message result in lResult.
struct AFX_MSGCALL
{
    WPARAM wParam;   // window messages: the message's wParam; 0 for commands
    LPARAM lParam;   // window messages: the message's lParam; 0 for commands
    UINT nID;        // commands: the command or control id
    void* pExtra;    // commands: CCmdUI* for update handlers, AFX_NOTIFY* for notifications, else null
    LRESULT lResult; // the answer for the window message; set by the thunk
};

// TRUE when the entry handled the call; only the _EX handlers and update handlers that continue routing answer
// FALSE. A thunk is an instance of one of the AfxThunk templates, typed for the handler's exact signature.
typedef BOOL (*AFX_THUNK)(CCmdTarget* pTarget, AFX_MSGCALL& call);

// Marks an ON_REGISTERED_MESSAGE entry in nMessage.
const UINT AFX_REGISTERED_MESSAGE = 0xC000;

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;                   // window message, WM_COMMAND or WM_NOTIFY (+ WM_REFLECT_BASE), or
                                     // AFX_REGISTERED_MESSAGE; 0 ends the table
    UINT nCode;                      // control notification or CN_ code; 0 for window messages
    UINT nID;                        // first command or control id; 0 for window messages and reflected codes
    UINT nLastID;                    // last id of the range (nID for a single id)
    const UINT* pnRegisteredMessage; // ON_REGISTERED_MESSAGE: the variable that holds the id, read at dispatch
    AFX_THUNK pfnThunk;              // null ends the table
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)(); // the base class's map; null for CCmdTarget's own
    const AFX_MSGMAP_ENTRY* lpEntries;    // ends with an all-zero entry
};

// What ON_NOTIFY handlers receive through AFX_MSGCALL::pExtra.
struct AFX_NOTIFY
{
    LRESULT* pResult; // the answer of WM_NOTIFY; the handler writes it
    NMHDR* pNMHDR;    // the notification record
};

// Filled by OnCmdMsg when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget; // the object whose map holds the entry
    AFX_THUNK pfnThunk;  // the entry's thunk
};

// DECLARE_MESSAGE_MAP leaves the class in a protected section, as MFC's does.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

// The map is a function-local table of constants: it is constant-initialised, so windows created by static
// initialisers of other units dispatch correctly. The entry macros refer to ThisClass.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        typedef theClass ThisClass;                                                                                    \
        typedef baseClass TheBaseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr, nullptr                                                                                   \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

// ---------------------------------------------------------------------------------------------------------------
// Command targets

// Root of every class with a message map. OnCmdMsg walks the map chain from the most derived class up; the first
// matching entry handles the command. Used on the thread that owns the object's windows.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;

    // nCode: a CN_ code, or a notification code with the message in the high word (WM_NOTIFY, or a reflected
    // message; 0 means WM_COMMAND). With pHandlerInfo the call only reports the handler and calls nothing.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    friend class CWnd;
};

// The first entry of a map chain that matches; null when none does. For AFX_REGISTERED_MESSAGE entries nMessage is
// compared with the id their variable holds now.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);

// The state of one user-interface item (menu item, toolbar button, dialog-bar control) while its update handler
// runs. The base acts on m_pOther; menus, toolbars and status bars derive and override the four setters.
class CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the item's update handler in pTarget's command routing; when there is none and bDisableIfNoHndler is
    // set, the item is enabled exactly when a command handler exists. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;              // command id of the item
    UINT m_nIndex;           // position of the item in its menu or bar
    CWnd* m_pOther;          // the control of a bar or dialog bar; null for menu items
    BOOL m_bEnableChanged;   // an update handler called Enable
    BOOL m_bContinueRouting; // the handler asked for the next target to be asked too
};

// ---------------------------------------------------------------------------------------------------------------
// Per-thread and per-module state

// Everything the framework keeps per thread, in one block reached through a TLS slot. Allocated on a thread's first
// use and never freed, so windows destroyed by static destructors at exit still find it. Only the owning thread
// touches it.
struct AFX_THREAD_STATE
{
    MSG m_lastSentMsg;               // the message a framework window procedure (or hook) handles now
    CWinThread* m_pCurrentWinThread; // the thread object of this thread; null when none was constructed here
    CWnd* m_pWndInit;                // the object whose CreateEx waits for its window; null otherwise
    HHOOK m_hHookCbt;                // the creation hook while a CreateEx runs on this thread; null otherwise
    int m_nWndProcDepth;             // framework window procedures on the stack; temporaries survive while > 0
    CHandleMaps* m_pHandleMaps;      // owned; HWND/HDC/HGDIOBJ to object maps
    char m_szClassName[96];          // the name AfxRegisterWndClass answered last
};
AFX_THREAD_STATE* AfxGetThreadState();

// Process-wide module data; never destroyed. The application object sets the handles it knows.
struct AFX_MODULE_STATE
{
    CWinApp* m_pCurrentWinApp;          // the application object; null while there is none
    HINSTANCE m_hCurrentInstanceHandle; // null: the executable's module handle is used
    HINSTANCE m_hCurrentResourceHandle; // null: the instance handle is used
};
AFX_MODULE_STATE* AfxGetModuleState();

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
CWinApp* AfxGetApp();       // null without an application object
CWinThread* AfxGetThread(); // this thread's CWinThread; null when none was constructed on it
CWnd* AfxGetMainWnd();      // the current thread object's main window; null without one

// Registers the class unless a class of that name exists for its instance already (then TRUE as well).
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);
// Registers (once) a class with DefWindowProc and these attributes under a generated name, and answers that name.
// The text lives in the thread's state until the next call on the thread; null when registration failed.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

// Loads string nID from the resource module into rString; framework strings (AFX_IDS_*, the indicator texts, the
// prompts of the standard commands) fall back to built-in texts. FALSE (and rString empty) when there is none.
BOOL AfxLoadString(UINT nID, CString& rString);
// The part of a "\n"-separated resource string at nIndex (0 first); empty when it has fewer parts.
CString AfxExtractSubString(const CString& strFull, int nIndex);

// The framework's window procedure: every window attached by the creation hook or SubclassWindow has it.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The dialog procedure of framework dialogs (CWnd::CreateDlgIndirect): hands WM_INITDIALOG to the CDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Runs one message through pWnd->WindowProc with the thread's current message set, and catches every exception.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

#include "mfc/afxmsg_.h"
#include "mfc/afxwnd_.h"

#endif
