// CTavolinApp: the demonstration program's application object.
#ifndef DEMO_TAVOLINAPP_H
#define DEMO_TAVOLINAPP_H

#include "mfc/afxapp.h"

// A standard single-document application over CTavolinDoc, CMainFrame and CTavolinView. The program has one,
// a global object of Tavolin.cpp. GUI thread only.
class CTavolinApp : public CWinApp
{
public:
    CTavolinApp() = default;

    BOOL InitInstance() override;

protected:
    afx_msg void OnAppAbout(); // runs the about box

    DECLARE_MESSAGE_MAP()
};

#endif
